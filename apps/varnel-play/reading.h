#pragma once

#include <functional>
#include <optional>
#include <string>

#include "line.h"
#include "platform/scene/type_info.h"

namespace Varnel::Play {

class Run;

/// A value that a script looks at.
struct Reading {
    /// As the script wrote it; empty for a constant.
    std::string name;
    /// None while what it names is missing.
    std::function<std::optional<Value>(const Run&)> get;
};

/// A property of an object, or one of the words for the game as a whole, with an optional "+ N" or "- N".
Reading TakeReading(Line& line);
/// The same, or else a constant, as text.
Reading TakeReadingOrConstant(Line& line);

/// Raises a DataError for what is neither a number nor the text of one.
float NumberOf(const Value& value);

}  // namespace Varnel::Play
