/*
 * Turns the user's preferred locales, as SDL reports them, into an English language name from a
 * fixed table. The same table decides which names are valid, so the two functions cannot disagree.
 */
#include "platform/services/system_language.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

namespace Varnel {
namespace {

// clang-format off
constexpr std::pair<std::string_view, std::string_view> NAMES_BY_CODE[] = {
    {"ar", "Arabic"}, {"bg", "Bulgarian"}, {"cs", "Czech"}, {"da", "Danish"}, {"de", "German"}, {"el", "Greek"},
    {"en", "English"}, {"es", "Spanish"}, {"fi", "Finnish"}, {"fr", "French"}, {"hu", "Hungarian"}, {"it", "Italian"},
    {"ja", "Japanese"}, {"ko", "Korean"}, {"nb", "Norwegian"}, {"nl", "Dutch"}, {"pl", "Polish"}, {"pt", "Portuguese"},
    {"ro", "Romanian"}, {"ru", "Russian"}, {"sk", "Slovak"}, {"sv", "Swedish"}, {"tr", "Turkish"}, {"uk", "Ukrainian"},
    {"zh", "Chinese"}};
// clang-format on

}  // namespace

std::string SystemLanguage() {
    // SDL hands over the list as a single allocation, so one SDL_free releases it while a separate
    // pointer walks the entries.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    // An entry with a null language ends the list; a null list skips the loop and gives "English".
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        for (const auto& [code, name] : NAMES_BY_CODE) {
            // The country is ignored: "pt" with "BR" gives "Portuguese".
            if (code == locale->language) return std::string(name);
        }
    }
    return "English";
}

bool IsLanguageName(std::string_view name) {
    return std::ranges::any_of(NAMES_BY_CODE, [name](const auto& entry) { return entry.second == name; });
}

}  // namespace Varnel
