#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

/// The weapon groups that the flying machine's bay merely shows and fires. Each keeps its weapons under its child
/// "unit".
namespace Varnel::Game {

class EnemyShoot;
class GunEnemyLaser;
class UnitBase;

/// Two weapons of one kind under "unit", which shows and hides them together.
template <class Gun>
class BayGunPair : public Component {
public:
    void SetActiveGun(bool isShown) { unit->SetActive(isShown); }

protected:
    /// Finds "unit" and the weapons "unit/LEFT" and "unit/RIGHT".
    void FindGuns(std::string_view left, std::string_view right);

    Ref<SceneObject> unit;
    Ref<Gun> gunLeft;
    Ref<Gun> gunRight;
};

/// The beams "laserL" and "laserR".
class BossL7Laser : public BayGunPair<GunEnemyLaser> {
public:
    void SetShot(bool isFiring);

private:
    void OnFirstFrame() override { FindGuns("laserL", "laserR"); }
};

/// The shooters "energyL" and "energyR".
class BossL7EnergyBalls : public BayGunPair<EnemyShoot> {
public:
    void SetShot(bool isFiring);

private:
    void OnFirstFrame() override { FindGuns("energyL", "energyR"); }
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
