#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/base/service.h"

namespace Varnel {

/// What the game keeps between runs: the key "/Data/map.xml" is the file Data/map.xml in the user folder, and no key
/// can leave that folder. Trouble with the disk is logged as a warning. Documents go through stored_document.h.
class Store : public Service<Store> {
public:
    /// With an empty path every read and write fails. Drafts of saves that a killed run left behind are removed.
    explicit Store(std::filesystem::path userFolder);

    /// The empty text for a missing key; none when the read failed.
    std::optional<std::string> Read(std::string_view key) const;
    /// True once the bytes are on disk. After a failure the old ones are still there.
    bool Write(std::string_view key, std::string_view bytes);
    /// Refuses every write to `key` for the rest of the run.
    void Protect(std::string_view key) { protectedKeys.emplace(key); }

private:
    std::filesystem::path FileOf(std::string_view key) const;

    std::filesystem::path folder;
    std::set<std::string, std::less<>> protectedKeys;
    /// The keys whose latest write failed: a caller that retries every frame is logged once.
    std::set<std::string> failingKeys;
};

}  // namespace Varnel
