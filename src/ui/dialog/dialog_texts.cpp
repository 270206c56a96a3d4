/*
 * Turns the XML table of dialog lines into Texts and looks lines up in it. Parsing runs from the
 * root down, with one FromXML for each kind of element. An element without a usable id or language
 * is logged and dropped at its own level, so it costs only itself and what it holds.
 */
#include "ui/dialog/dialog_texts.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/services/system_language.h"

namespace Varnel::Game {
namespace {

constexpr std::string_view FALLBACK_LANGUAGE = "English";

void ReportSkipped(const XmlNode& element, std::string_view attribute) {
    Log::Error("[Texts::FromXML] Skipped <{}> in line {}: its \"{}\" is missing or unknown", element.name,
               element.place.line, attribute);
}

/// The records that the children of `element` hold, without the unreadable ones.
template <class Record>
std::vector<Record> ReadChildren(const XmlNode& element) {
    std::vector<Record> records;
    for (const XmlNode& child : element.children) {
        if (auto record = Record::FromXML(child)) records.push_back(std::move(*record));
    }
    return records;
}

}  // namespace

std::optional<Texts::Lang> Texts::Lang::FromXML(const XmlNode& element) {
    const auto language = element.Get<std::string>("language");
    if (IsLanguageName(language)) return Lang{language, element.text};
    ReportSkipped(element, "language");
    return std::nullopt;
}

std::optional<Texts::Dialog> Texts::Dialog::FromXML(const XmlNode& element) {
    DialogIDs parsed{};
    // A dialog with a good id is kept even if none of its languages could be read; Find then
    // answers none for it.
    if (TryParse(element.Get<std::string>("id"), parsed)) return Dialog{parsed, ReadChildren<Lang>(element)};
    ReportSkipped(element, "id");
    return std::nullopt;
}

Texts Texts::FromXML(std::string_view xml) {
    if (xml.empty()) {
        Log::Error("[Texts::FromXML] No xml data!");
        return {};
    }
    try {
        return {ReadChildren<Dialog>(ParseXml(xml, "dialogs"))};
    } catch (const DataError& error) {
        // A DataError costs the whole table, not one entry: the caller gets an empty one, in which
        // no id is found.
        Log::Error("[Texts::FromXML] {}", error.what());
        return {};
    }
}

std::optional<std::string> Texts::Find(DialogIDs id, std::string_view language) const {
    const auto dialog = std::ranges::find(dialogs, id, &Dialog::id);
    if (dialog == dialogs.end()) return std::nullopt;
    // If "German" is asked for and the dialog holds only "English", the first pass finds nothing
    // and the second returns the English text. Of two dialogs with the same id, only the first is
    // searched.
    for (const std::string_view wanted : {language, FALLBACK_LANGUAGE}) {
        const auto version = std::ranges::find(dialog->langs, wanted, &Lang::lang);
        if (version != dialog->langs.end()) return version->txt;
    }
    return std::nullopt;
}

}  // namespace Varnel::Game
