#include "platform/storage/user_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace Varnel {
namespace {

/// None for a value that is missing, empty or relative, which the base-directory rules say to ignore.
std::optional<std::filesystem::path> AbsoluteFolder(const char* value) {
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return std::filesystem::path(value);
}

/// The home folder that the password database gives the user of this process.
std::optional<std::filesystem::path> DatabaseHome() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
        return std::nullopt;
    }
    return AbsoluteFolder(found->pw_dir);
}

}  // namespace

std::optional<std::filesystem::path> UserFolderOf(std::string_view name, const char* dataHome, const char* home) {
    if (const auto folder = AbsoluteFolder(dataHome)) return *folder / name;
    if (const auto folder = AbsoluteFolder(home)) return *folder / ".local/share" / name;
    return std::nullopt;
}

std::optional<std::filesystem::path> UserFolderHere(std::string_view name) {
    if (auto folder = UserFolderOf(name, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))) return folder;
    const std::optional<std::filesystem::path> home = DatabaseHome();
    return home ? UserFolderOf(name, nullptr, home->c_str()) : std::nullopt;
}

}  // namespace Varnel
