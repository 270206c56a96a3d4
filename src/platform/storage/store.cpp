#include "platform/storage/store.h"

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/storage/files.h"

namespace Varnel {

Store::Store(std::filesystem::path userFolder) : folder(std::move(userFolder)) {
    std::error_code ignored;
    if (folder.empty() || !std::filesystem::is_directory(folder, ignored)) return;
    try {
        if (const int removed = RemoveStaleDrafts(folder)) Log::Info("Removed {} unfinished saves", removed);
    } catch (const std::system_error& error) {
        Log::Warning("Cannot clear the unfinished saves: {}", error.what());
    }
}

std::optional<std::string> Store::Read(std::string_view key) const {
    try {
        const std::filesystem::path file = FileOf(key);
        return std::filesystem::exists(file) ? ReadWholeFile(file) : std::string();
    } catch (const std::runtime_error& error) {
        Log::Warning("Cannot read \"{}\": {}", key, error.what());
        return std::nullopt;
    }
}

bool Store::Write(std::string_view key, std::string_view bytes) {
    try {
        if (protectedKeys.contains(key)) throw std::runtime_error("what is stored there could not be read");
        WriteFileAtomically(FileOf(key), bytes);
        failingKeys.erase(std::string(key));
        return true;
    } catch (const std::runtime_error& error) {
        if (failingKeys.emplace(key).second) Log::Warning("Cannot save \"{}\": {}", key, error.what());
        return false;
    }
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

}  // namespace Varnel
