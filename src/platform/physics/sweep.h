#pragma once

#include <optional>

#include "platform/physics/convex.h"

namespace Varnel {

struct Impact {
    Vec2 point{0};
    /// Points out of the target.
    Vec2 normal{0};
    float distance = 0;
};

/// Where `mover` first touches `target` on its way along a unit `direction`; at its origin if it does from the start.
std::optional<Impact> Sweep(const Convex& mover, Vec2 direction, float distance, const Convex& target);

}  // namespace Varnel
