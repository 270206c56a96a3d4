#pragma once

#include <string_view>

/// Names that the code shares with the scenes and their animations.
namespace Varnel::Game {

/// The scene of the main menu.
inline constexpr std::string_view MAIN_MENU_SCENE = "menu_main";
/// A menu's fade: its object, the switch that starts it, and its state once it covers the screen, so that the scene
/// may change unseen.
inline constexpr std::string_view MENU_FADE = "FADE_IN_menu";
inline constexpr std::string_view MENU_FADE_START = "start";
inline constexpr std::string_view MENU_FADE_COVERED = "fade_in_menu_on";
/// What a level's death fade is asked for, and the state of a level's fades once the picture is dark.
inline constexpr std::string_view DEATH_FADE_PARAMETER = "Guy_Die";
inline constexpr std::string_view LEVEL_FADE_DARK = "Fade_wait";

}  // namespace Varnel::Game
