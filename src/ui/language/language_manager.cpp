/*
 * Loads a table of translated texts when the manager is created and answers lookups by keyword and
 * language. The static Translate takes the current instance and the system language and hands the
 * search to FindText. The Describe functions tie the elements and attributes of the XML to the
 * structs that hold the table.
 */
#include "ui/language/language_manager.h"

#include <algorithm>

#include "platform/services/application.h"
#include "platform/storage/package.h"

namespace Varnel::Game {

VARNEL_REGISTER(LanguageManager);

namespace {

constexpr std::string_view TABLE_FILE = "text/Languages.xml";

}  // namespace

void Languages::Translation::Describe(Document<Translation>& doc) {
    doc.Attribute("lang", &Translation::lang).Attribute("val", &Translation::value);
}

void Languages::Keyword::Describe(Document<Keyword>& doc) {
    doc.Attribute("id", &Keyword::id).Element("translation", &Keyword::translations);
}

void Languages::Describe(Document<Languages>& doc) { doc.Root("languages").Element("keyword", &Languages::keywords); }

std::optional<std::string> LanguageManager::Translate(std::string_view id) {
    // None can mean no manager, an unknown id or no entry in this language; unlike dialog lines,
    // these do not fall back on English.
    return instance() ? instance()->FindText(id, Application::Language()) : std::nullopt;
}

std::optional<std::string> LanguageManager::FindText(std::string_view id, std::string_view language) const {
    const auto keyword = std::ranges::find(langs.keywords, id, &Languages::Keyword::id);
    if (keyword == langs.keywords.end()) return std::nullopt;
    for (const Languages::Translation& translation : keyword->translations) {
        if (translation.lang == language) return translation.value;
    }
    return std::nullopt;
}

void LanguageManager::OnCreate() {
    SingleDontDestroy::OnCreate();
    if (IsDestroyed()) return;
    try {
        langs = ReadDocument<Languages>(Package::Current().Read(TABLE_FILE), TABLE_FILE);
    } catch (const DataError& error) {
        // If reading fails, langs keeps no keywords and lookups answer none.
        Log::Error("Texts stay untranslated: {}", error.what());
    }
}

}  // namespace Varnel::Game
