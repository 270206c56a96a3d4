#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

/// The weapon groups that the flying machine's bay merely shows and fires. Each keeps its weapons under its child
/// "unit".
namespace Varnel::Game {

class EnemyShoot;
class GunEnemyLaser;
class UnitBase;

/// The beams "laserL" and "laserR".
class BossL7Laser : public Component {
public:
    void SetActiveGun(bool isShown) { unit->SetActive(isShown); }
    void SetShot(bool isFiring);

private:
    void OnFirstFrame() override;

    Ref<SceneObject> unit;
    Ref<GunEnemyLaser> gunLeft;
    Ref<GunEnemyLaser> gunRight;
};

/// The shooters "energyL" and "energyR".
class BossL7EnergyBalls : public Component {
public:
    void SetActiveGun(bool isShown) { unit->SetActive(isShown); }
    void SetShot(bool isFiring);

private:
    void OnFirstFrame() override;

    Ref<SceneObject> unit;
    Ref<EnemyShoot> gunLeft;
    Ref<EnemyShoot> gunRight;
};

/// The shooters under "uLeft" and "uRight". Destroying one takes its whole side away until the next showing.
class BossL7Triplecannon : public Component {
public:
    void SetActiveGun(bool isShown);
    void SetCanShoot(bool canShoot);
    /// Once a cannon of each side has been destroyed.
    bool isDestroy() const { return sides[0].isDestroyed && sides[1].isDestroyed; }

private:
    struct Side {
        std::vector<Ref<EnemyShoot>> cannons;
        bool isDestroyed = false;
    };

    void OnFirstFrame() override;
    void FindSide(Side& side, std::string_view path);
    static void OnDestroyGun(Side& side, const UnitBase& destroyed);

    Ref<SceneObject> unit;
    std::array<Side, 2> sides;
};

}  // namespace Varnel::Game
