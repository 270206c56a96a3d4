#pragma once

#include <string_view>

/// The tags that code shares with the scenes.
namespace Varnel::Game::Tags {

inline constexpr std::string_view TAG_BELT = "Belt";
inline constexpr std::string_view TAG_PLAYER = "Player";
inline constexpr std::string_view TAG_MAIN_CAMERA = "MainCamera";

}  // namespace Varnel::Game::Tags
