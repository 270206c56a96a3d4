#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/storage/document.h"

/// The one way in and out of the store for the player's documents. It never lets a save that could not be read be lost,
/// so a caller that gets nothing may simply go on with its defaults, and save them. Trouble is logged as a warning, and
/// an unreadable text once in a run, however often and wherever it is read.
namespace Varnel::Stored {

enum class Outcome {
    loaded,
    /// Nothing is stored, or the empty text.
    missing,
    /// The text is not such a document. It has been copied to "<key>.unreadable", or when that holds an earlier one, to
    /// "<key>.unreadable.2" and on (the first and the four newest stay); where it could not be, writes to this key are
    /// refused for the rest of the run.
    unreadable,
    /// The disk would not give the text. Writes to this key are refused for the rest of the run.
    failed
};

/// Hands the stored text, if there is one, to `parse`, which raises a DataError to reject it.
Outcome LoadText(std::string_view key, const std::function<void(std::string_view)>& parse);
/// False when the text did not reach the disk.
bool SaveText(std::string_view key, std::string_view text);

template <class T>
struct Loaded {
    Outcome outcome = Outcome::missing;
    /// Only when the outcome is `loaded`.
    std::optional<T> record;
};

template <DocumentRecord T>
Loaded<T> Load(std::string_view key) {
    Loaded<T> loaded;
    loaded.outcome = LoadText(key, [&](std::string_view text) { loaded.record = ReadDocument<T>(text, key); });
    return loaded;
}

/// SaveText, unless `parse` rejects the text: a good save is never replaced by one that would not load.
bool SaveChecked(std::string_view key, std::string_view text, const std::function<void(std::string_view)>& parse);

template <DocumentRecord T>
bool Save(std::string_view key, const T& record) {
    return SaveChecked(key, WriteDocument(record), [key](std::string_view text) { ReadDocument<T>(text, key); });
}

}  // namespace Varnel::Stored
