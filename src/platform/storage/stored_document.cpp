#include "platform/storage/stored_document.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/log.h"
#include "platform/storage/store.h"

namespace Varnel::Stored {
namespace {

constexpr std::string_view ASIDE_END = ".unreadable";
/// Besides the first copy of a key's unreadable text, the newest are kept, so that a document that fails at every
/// start cannot fill the folder.
constexpr int NEWEST_COPIES = 4;

/// The copies' numbers are decimal texts of any length, so that there is always a next one: a copy placed by hand
/// under a large number can only make the next copy's number larger, never have it reuse one.
bool IsBefore(std::string_view number, std::string_view other) {
    return number.size() != other.size() ? number.size() < other.size() : number < other;
}

std::string After(std::string number) {
    auto digit = number.rbegin();
    for (; digit != number.rend() && *digit == '9'; ++digit) *digit = '0';
    if (digit == number.rend()) return '1' + number;
    ++*digit;
    return number;
}

/// The number of `key` among the copies whose first is `first` ("<key>.unreadable", then "<key>.unreadable.2" and on),
/// or none for a key that is no copy.
std::optional<std::string> CopyNumber(std::string_view key, std::string_view first) {
    if (key == first) return "1";
    if (!key.starts_with(first) || key.size() < first.size() + 2 || key[first.size()] != '.') return std::nullopt;
    key.remove_prefix(first.size() + 1);
    const bool isPlain =
        key[0] != '0' && key != "1" && std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; });
    return isPlain ? std::optional<std::string>(key) : std::nullopt;
}

/// Copies the unreadable text of `key` to a name of its own, unless the newest copy holds it already, and gives that
/// name; none when it cannot be copied. Of the earlier copies, the first and the newest stay.
std::optional<std::string> SetAside(Store& store, std::string_view key, std::string_view text) {
    const std::string first = std::string(key) + std::string(ASIDE_END);
    std::vector<std::string> numbers;
    for (const std::string& other : store.KeysBeside(first)) {
        if (std::optional<std::string> number = CopyNumber(other, first)) numbers.push_back(std::move(*number));
    }
    std::ranges::sort(numbers, IsBefore);
    const auto name = [&](std::string_view number) {
        return number == "1" ? first : fmt::format("{}.{}", first, number);
    };

    if (!numbers.empty() && store.Read(name(numbers.back())) == text) return name(numbers.back());
    const std::string next = numbers.empty() ? "1" : After(numbers.back());
    if (!store.Write(name(next), text)) return std::nullopt;
    const size_t kept = std::min(numbers.size(), size_t{NEWEST_COPIES - 1});
    for (auto old = numbers.begin(); old != numbers.end() - static_cast<ptrdiff_t>(kept); ++old) {
        if (*old != "1") store.Remove(name(*old));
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
        // Told once, however often it is read: some screens read their document at every visit.
        const bool isNews = store.NoteUnreadable(key, *text);
        if (const std::optional<std::string> aside = SetAside(store, key, *text)) {
            if (isNews) Log::Warning("\"{}\" is unreadable and is copied to \"{}\": {}", key, *aside, error.what());
        } else {
            if (isNews) {
                Log::Warning("\"{}\" is unreadable and is kept as it is, for it cannot be copied: {}", key,
                             error.what());
            }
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
