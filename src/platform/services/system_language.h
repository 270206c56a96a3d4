#pragma once

#include <string>
#include <string_view>

namespace Varnel {

/// The English name of the first of the user's preferred languages that has one here; "English" when none has.
std::string SystemLanguage();
/// Whether SystemLanguage can answer `name`.
bool IsLanguageName(std::string_view name);

}  // namespace Varnel
