/*
 * Turns keys into files under one user folder and reads, writes, removes and lists them, reporting
 * a std::runtime_error through the result instead of passing it on. Read, Write and Remove get
 * their path from Reach, which checks the key through FileOf and clears stale drafts on the first
 * visit; KeysBeside uses FileOf alone and so removes nothing. Write and Remove ask
 * RequireUnprotected before they touch the disk, so Protect must come before the call it is to
 * stop.
 */
#include "platform/storage/store.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/storage/files.h"

namespace Varnel {
namespace {

void StopsFailing(std::set<std::string, std::less<>>& failing, std::string_view key) {
    if (const auto found = failing.find(key); found != failing.end()) failing.erase(found);
}

}  // namespace

Store::Store(std::filesystem::path userFolder) : folder(std::move(userFolder)) {}

std::optional<std::string> Store::Read(std::string_view key) {
    try {
        const std::filesystem::path file = Reach(key);
        std::string text = std::filesystem::exists(file) ? ReadRegularFile(file, MAX_FILE_BYTES) : std::string();
        StopsFailing(failingReads, key);
        return text;
    } catch (const std::runtime_error& error) {
        // The insertion succeeds just for the first failure in a row, as a good read takes the key
        // out again. Disk errors arrive here too, since std::system_error derives from
        // std::runtime_error.
        if (failingReads.emplace(key).second) Log::Warning("Cannot read \"{}\": {}", key, error.what());
        return std::nullopt;
    }
}

bool Store::Write(std::string_view key, std::string_view bytes) {
    try {
        RequireUnprotected(key);
        WriteFileAtomically(Reach(key), bytes);
        StopsFailing(failingWrites, key);
        return true;
    } catch (const std::runtime_error& error) {
        if (failingWrites.emplace(key).second) Log::Warning("Cannot save \"{}\": {}", key, error.what());
        return false;
    }
}

bool Store::Remove(std::string_view key) {
    try {
        RequireUnprotected(key);
        // A missing file raises nothing here, so removing it counts as done.
        std::filesystem::remove(Reach(key));
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("Cannot remove \"{}\": {}", key, error.what());
        return false;
    }
}

std::vector<std::string> Store::KeysBeside(std::string_view key) const {
    std::vector<std::string> keys;
    try {
        const std::filesystem::path file = FileOf(key);
        const std::string name = file.filename().string();
        // Without a separator, npos + 1 is 0 and the folder part is empty; "/Data/map.xml" gives
        // "/Data/".
        const std::string_view keyFolder = key.substr(0, key.find_last_of("/\\") + 1);
        std::error_code error;
        for (std::filesystem::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
             entry.increment(error)) {
            // Kept apart from `error`, which ends the loop: an entry whose kind cannot be told is
            // just skipped.
            std::error_code unknownKind;
            const std::string other = entry->path().filename().string();
            if (other.starts_with(name) && entry->is_regular_file(unknownKind))
                keys.push_back(std::string(keyFolder) + other);
        }
    } catch (const std::runtime_error& error) {
        Log::Warning("Cannot look beside \"{}\": {}", key, error.what());
    }
    return keys;
}

bool Store::NoteUnreadable(std::string_view key, std::string_view text) {
    // A hash, not the text, which may be megabytes long: a new text that shares the last one's is copied, if untold.
    const size_t hash = std::hash<std::string_view>{}(text);
    const auto [noted, isNew] = unreadableHashes.try_emplace(std::string(key), hash);
    // A new entry already holds the hash; for an old one the exchange stores it and gives the one
    // before to compare.
    return isNew || std::exchange(noted->second, hash) != hash;
}

void Store::RequireUnprotected(std::string_view key) const {
    if (protectedKeys.contains(key)) throw std::runtime_error("what is stored there could not be read");
}

std::filesystem::path Store::FileOf(std::string_view key) const {
    if (folder.empty()) throw std::runtime_error("there is no user folder");
    std::filesystem::path file = folder;
    for (std::string_view name : Split(key, "/\\")) {
        if (name == ".." || name.find('\0') != name.npos) throw std::runtime_error("the key leaves the user folder");
        file /= name;
    }
    if (file == folder) throw std::runtime_error("the key is empty");
    return file;
}

std::filesystem::path Store::Reach(std::string_view key) {
    std::filesystem::path file = FileOf(key);
    // Marked before the cleaning, so a cleaning that fails is not tried again, and the read or
    // write goes on regardless.
    if (!reachedKeys.emplace(key).second) return file;
    try {
        if (RemoveStaleDrafts(file)) Log::Info("Removed what a run that ended early began to save in \"{}\"", key);
    } catch (const std::system_error& error) {
        Log::Warning("Cannot clear the unfinished saves of \"{}\": {}", key, error.what());
    }
    return file;
}

}  // namespace Varnel
