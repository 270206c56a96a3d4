#pragma once

#include "enemies/shooters/enemy_shoot.h"

namespace Varnel::Game {

/// A turret: its arm follows the player within a cone that turns with whatever carries it.
class EnemyShootRotate : public EnemyShoot {
public:
    static void Describe(Type<EnemyShootRotate>& type);

    void OnOutline(Outline& outline) const override;

    /// Degrees to either side of the facing.
    float shootAngle = 40;
    /// Each frame the arm covers the frame's seconds times this of its way.
    float speedAngle = 15;

protected:
    bool IsRousedByGuy() const override { return twoSides ? isGuyOnDetectionArea() : isGuyFron(); }
    State StateSeeGuy() override;

    /// Turns the arm for one frame, unless the player is behind it; answers whether it did.
    virtual bool ReverseArmToGuy(const SceneObject& guy);

private:
    Quat ConeEdge(float degrees) const { return RotationZ(degrees) * Object().Rotation(); }
    /// Where an arm with that rotation points.
    Vec2 Pointing(Quat rotation) const { return rotation * Direction(); }
    void EaseArmToward(Quat goal);
};

}  // namespace Varnel::Game
