#include "platform/storage/stored_document.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/base/log.h"
#include "platform/storage/store.h"

namespace Varnel::Stored {
namespace {

constexpr std::string_view ASIDE_END = ".unreadable";
/// Besides the first copy of a key's unreadable text, the newest are kept, so that a document that fails at every
/// start cannot fill the folder.
constexpr int NEWEST_COPIES = 4;

/// The number of `key` among the copies whose first is `first` ("<key>.unreadable", then "<key>.unreadable.2" and on),
/// or 0 for a key that is no copy.
int CopyNumber(std::string_view key, std::string_view first) {
    if (key == first) return 1;
    if (!key.starts_with(first) || key.size() < first.size() + 2 || key[first.size()] != '.') return 0;
    key.remove_prefix(first.size() + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    const bool isPlain = error == std::errc() && end == key.data() + key.size() && key[0] != '0';
    // The largest number would leave none for the next copy.
    return isPlain && number > 1 && number < std::numeric_limits<int>::max() ? number : 0;
}

/// Copies the unreadable text of `key` to a name of its own, unless the newest copy holds it already, and gives that
/// name; none when it cannot be copied.
std::optional<std::string> SetAside(Store& store, std::string_view key, std::string_view text) {
    const std::string first = std::string(key) + std::string(ASIDE_END);
    std::vector<int> numbers;
    for (const std::string& other : store.KeysBeside(first)) {
        if (const int number = CopyNumber(other, first)) numbers.push_back(number);
    }
    std::ranges::sort(numbers);
    const auto name = [&](int number) { return number == 1 ? first : fmt::format("{}.{}", first, number); };

    if (!numbers.empty() && store.Read(name(numbers.back())) == text) return name(numbers.back());
    const int next = numbers.empty() ? 1 : numbers.back() + 1;
    if (!store.Write(name(next), text)) return std::nullopt;
    for (const int old : numbers) {
        if (old != 1 && old <= next - NEWEST_COPIES) store.Remove(name(old));
    }
    return name(next);
}

}  // namespace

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
        if (const std::optional<std::string> aside = SetAside(store, key, *text)) {
            Log::Warning("\"{}\" is unreadable and is copied to \"{}\": {}", key, *aside, error.what());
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
