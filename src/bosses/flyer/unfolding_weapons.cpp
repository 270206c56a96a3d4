/*
 * Runs two weapon groups through unfolding, firing and folding, with animator states deciding when
 * each stage may follow. BossL7LaserShock is a state machine stepped every frame that polls
 * activeGun, so its owner only sets or clears that flag. BossL7LiftUp is driven by calls instead:
 * SetActiveGun starts a routine that either opens or closes the group. In both, beams fire only
 * between the end of unfolding and the start of folding.
 */
#include "bosses/flyer/unfolding_weapons.h"

#include "enemies/traps/enemy_static.h"
#include "platform/animation/animator.h"
#include "platform/scene/checker.h"
#include "weapons/lasers/gun_enemy_laser.h"

namespace Varnel::Game {
namespace {

constexpr std::string_view OPEN = "open";
constexpr std::string_view TOP_ON = "toplasers_on", TOP_OFF = "toplasers_off";
constexpr std::string_view SIDES_ON = "sLasers_on", SIDES_OFF = "sLasers_off", LIFT_DOWN = "lift_down";

}  // namespace

VARNEL_REGISTER(BossL7LaserShock);
VARNEL_REGISTER(BossL7LiftUp);

void BossL7LaserShock::Describe(Type<BossL7LaserShock>& type) {
    type.Setting("laserTop", &BossL7LaserShock::laserTop)
        .Setting("laserBottom", &BossL7LaserShock::laserBottom)
        .Setting("laserThird", &BossL7LaserShock::laserThird)
        .Readable("isActiveShoot", &BossL7LaserShock::isActiveShoot);
}

void BossL7LaserShock::OnCheck(Checker& checker) const {
    if (!laserTop || !laserBottom || !laserThird) return checker.Fail(*this, "lacks one of its three beams");
    if (const auto animator = laserTop->Require<Animator>()) animator->Expect(checker, {OPEN}, {TOP_ON, TOP_OFF});
}

void BossL7LaserShock::OnFirstFrame() {
    states.Restart(&BossL7LaserShock::StIdle);
    laserTopAnim = laserTop->Require<Animator>();
    for (const std::string_view sideName : {"L", "R"}) {
        const Ref<SceneObject> side = laserTop->Require(sideName);
        if (!side) continue;
        for (const Ref<GunEnemyLaser>& beam : side->GetAllInTree<GunEnemyLaser>()) {
            // Beams that are inactive now are left out for good, since the list is built only
            // once; Fire never touches them.
            if (beam->Object().IsActive()) topLasers.push_back(beam);
        }
    }
}

State BossL7LaserShock::StIdle() {
    do co_yield true;
    while (!activeGun);
    states.SetState(&BossL7LaserShock::StAttack);
}

// The flag is not looked at while the top unfolds. If activeGun is cleared during that time, the
// top still opens fully and fires until the next step before it folds.
State BossL7LaserShock::StAttack() {
    Show(true);
    laserTopAnim->SetBool(OPEN, true);
    do co_yield true;
    while (!laserTopAnim->IsInState(TOP_ON));
    Fire(true);
    do co_yield true;
    while (activeGun);
    Fire(false);
    laserTopAnim->SetBool(OPEN, false);
    do co_yield true;
    while (!laserTopAnim->IsInState(TOP_OFF));
    // Hiding waits for the folded state, so the closing animation is seen, and isIdle turns true
    // only after it.
    Show(false);
    states.SetState(&BossL7LaserShock::StIdle);
}

void BossL7LaserShock::Show(bool isShown) {
    laserTop->SetActive(isShown);
    laserBottom->SetActiveGun(isShown);
    laserThird->Object().SetActive(isShown);
}

void BossL7LaserShock::Fire(bool fires) {
    isFiring = fires;
    for (const Ref<GunEnemyLaser>& beam : topLasers) beam->alwaysShoot = fires;
    laserBottom->SetShot(fires);
    laserThird->alwaysShoot = fires;
}

void BossL7LiftUp::Describe(Type<BossL7LiftUp>& type) {
    type.Setting("magnet", &BossL7LiftUp::magnet).Setting("flor", &BossL7LiftUp::flor);
}

void BossL7LiftUp::OnCheck(Checker& checker) const {
    if (!magnet || !flor) return checker.Fail(*this, "lacks its magnet or its floor");
    flor->Expect(checker, {OPEN}, {LIFT_DOWN});
    if (const auto animator = Require<Animator>()) animator->Expect(checker, {OPEN}, {SIDES_ON, SIDES_OFF});
}

void BossL7LiftUp::OnCreate() {
    anims = Require<Animator>();
    sides = {Side{Require<EnemySimpleBox>("slaserL")}, Side{Require<EnemySimpleBox>("slaserR")}};
    for (Side& side : sides) {
        if (side.unit) side.gun = side.unit->Object().GetInTree<GunEnemyLaser>();
    }
}

void BossL7LiftUp::SetActiveGun(bool isShown) {
    // HideUnits ends by deactivating this object, so it has to be woken before LaserOn can play
    // anything on it.
    if (isShown) Object().SetActive(true);
    Start(isShown ? LaserOn() : HideUnits());
}

bool BossL7LiftUp::isHide() const {
    // The units' own flags are read, so the answer also turns true when both sides are destroyed
    // in mid-attack. The magnet and floor are then still out, and only SetActiveGun(false) puts
    // them away.
    return !Object().IsActive() || (!sides[0].unit->Object().IsActiveSelf() && !sides[1].unit->Object().IsActiveSelf());
}

Routine BossL7LiftUp::LaserOn() {
    magnet->SetActive(true);
    Fire(false);
    for (const Side& side : sides) {
        // HideUnits left both units inactive, and nothing else in this class brings them back for
        // another attack.
        side.unit->OnResurrection();
        side.gun->OnLaserHideAll();
    }
    anims->SetBool(OPEN, true);
    while (!anims->IsInState(SIDES_ON)) co_await NextFrame();
    // The floor rises only once the side lasers are fully out, and the beams stay off until the
    // same moment.
    flor->SetBool(OPEN, true);
    Fire(true);
}

Routine BossL7LiftUp::HideUnits() {
    anims->SetBool(OPEN, false);
    Fire(false);
    while (!anims->IsInState(SIDES_OFF)) co_await NextFrame();
    magnet->SetActive(false);
    // Closing runs in order: sides, magnet, floor. The units are deactivated only when the floor
    // is down, so unless both were destroyed, isHide stays false until then.
    flor->SetBool(OPEN, false);
    while (!flor->IsInState(LIFT_DOWN)) co_await NextFrame();
    for (const Side& side : sides) side.unit->Object().SetActive(false);
    Object().SetActive(false);
}

void BossL7LiftUp::Fire(bool fires) {
    for (const Side& side : sides) side.gun->alwaysShoot = fires;
}

}  // namespace Varnel::Game
