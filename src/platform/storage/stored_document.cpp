#include "platform/storage/stored_document.h"

#include "platform/base/log.h"
#include "platform/storage/store.h"

namespace Varnel::Stored {

Outcome LoadText(std::string_view key, const std::function<void(std::string_view)>& parse) {
    Store& store = Store::Current();
    const std::optional<std::string> text = store.Read(key);
    if (!text) {
        store.Protect(key);
        return Outcome::failed;
    }
    if (text->empty()) return Outcome::missing;

    try {
        parse(*text);
        return Outcome::loaded;
    } catch (const DataError& error) {
        const std::string aside = std::string(key) + ".unreadable";
        if (store.Write(aside, *text)) {
            Log::Warning("\"{}\" is unreadable and is copied to \"{}\": {}", key, aside, error.what());
        } else {
            Log::Warning("\"{}\" is unreadable and is kept as it is, for it cannot be copied: {}", key, error.what());
            store.Protect(key);
        }
        return Outcome::unreadable;
    }
}

bool SaveText(std::string_view key, std::string_view text) { return Store::Current().Write(key, text); }

bool SaveChecked(std::string_view key, std::string_view text, const std::function<void(std::string_view)>& parse) {
    try {
        parse(text);
    } catch (const DataError& error) {
        Log::Error("\"{}\" is not saved, as it would not load again: {}", key, error.what());
        return false;
    }
    return SaveText(key, text);
}

}  // namespace Varnel::Stored
