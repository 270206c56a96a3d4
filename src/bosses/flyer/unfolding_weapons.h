#pragma once

#include <array>
#include <vector>

#include "bosses/flyer/bay_weapons.h"
#include "core/state/states.h"

namespace Varnel {
class Animator;
}

/// The flying machine's two weapon groups that open and close by themselves once the bay has switched them.
namespace Varnel::Game {

class EnemySimpleBox;

/// Unfolds a fan of beams on top, a pair below and a third, and fires them all for as long as `activeGun` is set.
class BossL7LaserShock : public Component {
public:
    static void Describe(Type<BossL7LaserShock>& type);

    bool isActiveShoot() const { return isFiring; }
    bool isIdle() const { return states == &BossL7LaserShock::StIdle; }

    void OnCheck(Checker& checker) const override;

    /// Its beams, under "L" and "R", must be active at the first frame.
    Ref<SceneObject> laserTop;
    Ref<BossL7Laser> laserBottom;
    Ref<GunEnemyLaser> laserThird;
    bool activeGun = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override { states.Step(); }

    State StIdle();
    State StAttack();
    void Show(bool isShown);
    void Fire(bool fires);

    std::vector<Ref<GunEnemyLaser>> topLasers;
    Ref<Animator> laserTopAnim;
    States states{this};
    bool isFiring = false;
};

/// Raises a floor under a magnet, between the two destructible side lasers "slaserL" and "slaserR".
class BossL7LiftUp : public Component {
public:
    static void Describe(Type<BossL7LiftUp>& type);

    void SetActiveGun(bool isShown);
    /// Both side units are put away or destroyed, or were never shown.
    bool isHide() const;

    void OnCheck(Checker& checker) const override;

    Ref<SceneObject> magnet;
    Ref<Animator> flor;

private:
    struct Side {
        Ref<EnemySimpleBox> unit;
        Ref<GunEnemyLaser> gun;
    };

    void OnCreate() override;
    Routine LaserOn();
    Routine HideUnits();
    void Fire(bool fires);

    std::array<Side, 2> sides;
    Ref<Animator> anims;
};

}  // namespace Varnel::Game
