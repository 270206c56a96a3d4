#pragma once

#include "core/units/unit_root.h"
#include "platform/scene/component.h"

namespace Varnel::Game {

/// A give-away that can stand where a unit is expected. It faces nowhere and never moves.
class Gift : public Component, public IUnitRoot {
public:
    /// True while it has something to give.
    bool IsActive() const final { return isOnOffer; }
    Vec3 Direction() const final { return Vec3(0); }
    void SetDirection(Vec3) final {}
    bool IsMoved() const final { return false; }
    bool IsGrounded() const final { return false; }
    bool isJumped() const final { return false; }
    bool isShoots() const final { return false; }
    SceneObject& gObject() const final { return Object(); }

protected:
    bool isOnOffer = false;
};

}  // namespace Varnel::Game
