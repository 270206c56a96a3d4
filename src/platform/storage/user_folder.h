#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Varnel {

/// The folder that holds what the game keeps for a user: `name` in the user's data folder. That is `dataHome` (the
/// value of XDG_DATA_HOME) when it is an absolute path, and otherwise `.local/share` in `home`; an empty or relative
/// value of either counts as none. None when neither gives a folder.
std::optional<std::filesystem::path> UserFolderOf(std::string_view name, const char* dataHome, const char* home);

/// UserFolderOf with the environment of this process, and the home folder of the password database when HOME gives
/// none.
std::optional<std::filesystem::path> UserFolderHere(std::string_view name);

}  // namespace Varnel
