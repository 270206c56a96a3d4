#pragma once

#include <string>

namespace Varnel {

/// The English name of the first of the user's preferred languages that has one here; "English" when none has.
std::string SystemLanguage();

}  // namespace Varnel
