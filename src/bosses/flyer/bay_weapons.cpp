/*
 * Finds the weapons of three groups on their first frame, then shows, hides and fires them on
 * request. The paired groups share one lookup and differ in how they fire: one sets a flag on its
 * guns, the other enables them. The triple cannon also listens for the loss of its cannons and
 * keeps a record for each side.
 */
#include "bosses/flyer/bay_weapons.h"

#include <fmt/format.h>

#include "enemies/shooters/enemy_shoot.h"
#include "weapons/lasers/gun_enemy_laser.h"

namespace Varnel::Game {

VARNEL_REGISTER(BossL7Laser);
VARNEL_REGISTER(BossL7EnergyBalls);
VARNEL_REGISTER(BossL7Triplecannon);

template <class Gun>
void BayGunPair<Gun>::FindGuns(std::string_view left, std::string_view right) {
    unit = Require("unit");
    gunLeft = Require<Gun>(fmt::format("unit/{}", left));
    gunRight = Require<Gun>(fmt::format("unit/{}", right));
}

// FindGuns is defined here and not in the header, so each gun type needs its own instantiation; a
// new one without it would fail to link.
template class BayGunPair<GunEnemyLaser>;
template class BayGunPair<EnemyShoot>;

void BossL7Laser::SetShot(bool isFiring) { gunLeft->alwaysShoot = gunRight->alwaysShoot = isFiring; }

void BossL7EnergyBalls::SetShot(bool isFiring) {
    gunLeft->SetEnabled(isFiring);
    gunRight->SetEnabled(isFiring);
}

void BossL7Triplecannon::OnFirstFrame() {
    unit = Require("unit");
    FindSide(sides[0], "unit/uLeft");
    FindSide(sides[1], "unit/uRight");
}

void BossL7Triplecannon::FindSide(Side& side, std::string_view path) {
    const Ref<SceneObject> holder = Require(path);
    if (!holder) return;
    for (const Ref<SceneObject>& child : holder->Children()) {
        const Ref<EnemyShoot> cannon = child->Require<EnemyShoot>();
        if (!cannon) continue;
        // The handler keeps a reference to `side`, which holds because the sides are members of
        // this component and don't move while it lives.
        cannon->evtDestroyUnit.Add(this, [&side](UnitBase& destroyed) { OnDestroyGun(side, destroyed); });
        side.cannons.push_back(cannon);
    }
}

void BossL7Triplecannon::OnDestroyGun(Side& side, const UnitBase& destroyed) {
    for (const Ref<EnemyShoot>& cannon : side.cannons) {
        if (cannon.Get() != &destroyed) cannon->Object().SetActive(false);
    }
    // Nothing here clears this flag, so a side counts as destroyed even after its cannons are
    // shown again.
    side.isDestroyed = true;
}

void BossL7Triplecannon::SetActiveGun(bool isShown) {
    unit->SetActive(isShown);
    for (const Side& side : sides) {
        for (const Ref<EnemyShoot>& cannon : side.cannons) {
            // Cannons hidden by OnDestroyGun were switched off one by one, so activating `unit`
            // alone would not bring them back.
            cannon->Object().SetActive(isShown);
            cannon->SetEnabled(isShown);
        }
    }
}

void BossL7Triplecannon::SetCanShoot(bool canShoot) {
    for (const Side& side : sides) {
        for (const Ref<EnemyShoot>& cannon : side.cannons) {
            // SetActiveGun leaves dontShot as it is, so showing the cannons doesn't by itself lift
            // a ban set here.
            cannon->dontShot = !canShoot;
            cannon->SetEnabled(canShoot);
        }
    }
}

}  // namespace Varnel::Game
