#pragma once

#include "player/pickups/collect.h"

namespace Varnel::Game {

/// Gives a helmet, or another look for the worn one.
class BoxHelmet : public ICollect {
    bool OnActionTake(Collider& player) override;
};

/// Gives the stomping shoes, or refills their jumps.
class ShoeCollect : public ICollect {
    bool OnActionTake(Collider& player) override;
};

/// Refills a living player's grenades.
class GrenadeBox : public ICollect {
    bool OnActionTake(Collider& player) override;
};

}  // namespace Varnel::Game
