#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/service.h"

namespace Varnel {

/// What the game keeps between runs: the key "/Data/map.xml" is the file Data/map.xml in the user folder, and no key
/// can leave that folder. Trouble with the disk is logged as a warning, once for each key while it lasts. Documents go
/// through stored_document.h.
class Store : public Service<Store> {
public:
    /// The most that a stored file may hold, far above any document of the game's.
    static constexpr size_t MAX_FILE_BYTES = size_t{4} << 20;

    /// With an empty path every read and write fails.
    explicit Store(std::filesystem::path userFolder);

    /// The empty text for a missing key; none when the read failed, as it does for what is not a regular file and for
    /// a file of more than MAX_FILE_BYTES.
    std::optional<std::string> Read(std::string_view key);
    /// True once the bytes are on disk. After a failure the old ones are still there.
    bool Write(std::string_view key, std::string_view bytes);
    /// True once nothing is stored under `key`.
    bool Remove(std::string_view key);
    /// The keys of the files beside that of `key` whose names begin with its name, its own included.
    std::vector<std::string> KeysBeside(std::string_view key) const;
    /// Refuses every write to `key` for the rest of the run.
    void Protect(std::string_view key) { protectedKeys.emplace(key); }
    /// Notes that `text`, stored under `key`, could not be read, and answers whether that is news: false when it is the
    /// text last noted for the key in this run, as it is for a document that a screen reads again at every visit.
    bool NoteUnreadable(std::string_view key, std::string_view text);

private:
    /// Raises an error for a key whose unreadable text must be kept.
    void RequireUnprotected(std::string_view key) const;
    std::filesystem::path FileOf(std::string_view key) const;
    /// FileOf, and the first time in a run, the removal of the drafts of it that a killed run left behind.
    std::filesystem::path Reach(std::string_view key);

    std::filesystem::path folder;
    std::set<std::string, std::less<>> protectedKeys;
    std::set<std::string, std::less<>> reachedKeys;
    /// The keys whose latest read or write failed: a caller that retries every frame is logged once.
    std::set<std::string, std::less<>> failingReads;
    std::set<std::string, std::less<>> failingWrites;
    /// For each key, the hash of the unreadable text last told.
    std::map<std::string, size_t, std::less<>> unreadableHashes;
};

}  // namespace Varnel
