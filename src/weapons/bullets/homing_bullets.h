#pragma once

#include <vector>

#include "weapons/bullets/normal_bullet.h"

namespace Varnel::Game {

/// What homing shots look for on the objects tagged "Player".
class IHomingTarget {
public:
    virtual bool IsDead() const = 0;

protected:
    ~IHomingTarget() = default;
};

/// Flies straight for a while and then turns toward the nearest living player, even if that is its shooter.
/// Its art faces right.
class RocketBullet : public NormalBullet {
public:
    static void Describe(Type<RocketBullet>& type);

    Ref<SceneObject> nearestGuy() const;

    /// Seconds from the launch until it starts to turn, and until it can hit anything.
    float timeNoAttack = 2;
    float timeNoCollid = 1;
    float speedRotation = 1.2f;

protected:
    void OnEnable() override;
    void OnStep() override;

    /// The turn from the direction to the nearest living player, if there is one.
    std::optional<Quat> TurnToPrey() const;
    void FlyTurned(Quat turn, bool canHit);

private:
    std::vector<Ref<SceneObject>> guys;
    /// The direction never changes: the whole turn is here.
    Quat startRot = NO_ROTATION;
    float currentTimeNoAttack = 0;
    float currentTimeNoCollid = 0;
};

/// Hovers while it aims at the nearest living player, and then flies off along its last aim.
class EnergyBallBullet : public RocketBullet {
public:
    static void Describe(Type<EnergyBallBullet>& type);

    /// The seconds of hovering are drawn between these.
    float waitTimeMin = 0;
    float waitTimeMax = 0;

private:
    void OnCreate() override { SetRotateToDirectionMove({1, 0, 0}); }
    void OnEnable() override;
    void OnStep() override;
    std::optional<BulletHit> CheckStaticCollision();

    float currentWaitTime = 0;
    Quat toRot = NO_ROTATION;
};

}  // namespace Varnel::Game
