#pragma once

#include "platform/scene/scene_object.h"

namespace Varnel::Game {

/// All that a gun knows of the unit that carries it.
class IUnitRoot {
public:
    virtual bool IsActive() const = 0;
    /// (-1, 0, 0) facing left, (1, 0, 0) facing right.
    virtual Vec3 Direction() const = 0;
    virtual void SetDirection(Vec3 value) = 0;
    virtual bool IsMoved() const = 0;
    virtual bool IsGrounded() const = 0;
    virtual bool isJumped() const = 0;
    virtual bool isShoots() const = 0;
    virtual SceneObject& gObject() const = 0;
    virtual void OnResurrection() = 0;

protected:
    ~IUnitRoot() = default;
};

}  // namespace Varnel::Game
