#pragma once

#include <memory>

namespace Varnel::Game {

class MultiPlayerControl;

/// One player who has joined a versus or co-op game.
struct Container {
    std::shared_ptr<MultiPlayerControl> control;
    /// The character: an index into the level's player templates.
    int instanceID = 0;
    /// The slot, which picks the spawn marker and the HUD panel.
    int playerNumber = 0;
};

}  // namespace Varnel::Game
