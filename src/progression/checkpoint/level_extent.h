#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/maths.h"

namespace Varnel::Game {

/// How far beyond its camera zones anything of a level may stand: the players stray a view's half width to either
/// side of the camera, and fall some way below it before they are lost.
inline constexpr float LEVEL_MARGIN = 25;

/// Where a teleport that records a checkpoint sets the player down, and puts the camera: the places that its checkpoint
/// holds.
struct CheckpointArrival {
    Vec2 player{0};
    Vec2 camera{0};
};

// Both are read together from the scene's text, without building it, and kept while the packaged files stay as they
// are: once a run for each level in the game, and anew where a test lays its own files over them.

/// The box around the corners of a packaged level's camera zones, grown by LEVEL_MARGIN on every side: where its
/// camera and players can ever be. None for a name that is no packaged scene, and for a scene that has no camera zones
/// or cannot be read.
std::optional<Rect> LevelExtent(std::string_view level);
/// The arrivals of a packaged level's checkpoint teleports. Empty for a name that is no packaged scene, and for a scene
/// that cannot be read.
std::vector<CheckpointArrival> LevelCheckpoints(std::string_view level);

}  // namespace Varnel::Game
