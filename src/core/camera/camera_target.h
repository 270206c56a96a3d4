#pragma once

#include <optional>

#include "core/units/unit_base.h"

namespace Varnel::Game {

/// What the camera needs of a player.
class ICameraTarget {
public:
    /// The object that carries the player's body and collider.
    virtual SceneObject& TargetObject() const = 0;
    virtual bool IsDead() const = 0;
    /// Forbids walking further toward that side; none lifts the lock.
    virtual void SetOXLock(std::optional<SideDirect> side) = 0;

protected:
    ~ICameraTarget() = default;
};

}  // namespace Varnel::Game
