#pragma once

#include <vector>

#include "player/guy/guy.h"

namespace Varnel::Game {

/// The players that are active in the scene, living or dead.
std::vector<Ref<Guy>> FindGuys();

}  // namespace Varnel::Game
