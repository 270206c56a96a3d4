/*
 * Brings two turrets into play on request and drops one gun when both are destroyed. OnActiveGun
 * leaves a message that StIdle takes up, and the states then follow the turrets' energy down to
 * StDestroy, which isDestroy reports to the weapon bay. There is no way back from there, so a
 * later request has no effect.
 */
#include "bosses/flyer/boss_l7_turrents.h"

#include "enemies/shooters/enemy_shoot_rotate.h"
#include "platform/render/outline.h"

namespace Varnel::Game {
namespace {

constexpr std::string_view LEFT_TURRET = "turrLeft/turretL", RIGHT_TURRET = "turrRight/turretR";
constexpr float DROP_MARK_RADIUS = 0.1f;

}  // namespace

VARNEL_REGISTER(BossL7Turrents);

void BossL7Turrents::Describe(Type<BossL7Turrents>& type) {
    type.Setting("fallOutGun", &BossL7Turrents::fallOutGun)
        .Setting("fallOutLeft", &BossL7Turrents::fallOutLeft)
        .Setting("fallOutRight", &BossL7Turrents::fallOutRight)
        .Readable("isDestroy", &BossL7Turrents::isDestroy);
}

void BossL7Turrents::OnOutline(Outline& outline) const {
    for (const auto& [path, offset] : {std::pair(LEFT_TURRET, fallOutLeft), std::pair(RIGHT_TURRET, fallOutRight)}) {
        if (const auto turret = Find(path))
            outline.Circle(Vec2(turret->Position()) + offset, DROP_MARK_RADIUS, Colors::RED);
    }
}

void BossL7Turrents::OnFirstFrame() {
    gunTurrentLeft = Require<EnemyShootRotate>(LEFT_TURRET);
    gunTurrentRight = Require<EnemyShootRotate>(RIGHT_TURRET);
    if (gunTurrentLeft && gunTurrentRight) states.Restart(&BossL7Turrents::StIdle);
}

State BossL7Turrents::StIdle() {
    while (!std::exchange(msgActiveGun, false)) co_yield true;
    states.SetState(&BossL7Turrents::StOpenGuns);
}

State BossL7Turrents::StOpenGuns() {
    // The parents are switched on and not the turrets themselves, since each turret sits one level
    // below the object named in its path.
    gunTurrentLeft->Object().Parent()->SetActive(true);
    gunTurrentRight->Object().Parent()->SetActive(true);
    while (gunTurrentLeft->IsEnergy() && gunTurrentRight->IsEnergy()) co_yield true;
    // The survivor picks the state, so the gun falls from the turret destroyed last. If both lose
    // their energy in the same frame, the left has none and the right one drops it.
    states.SetState(gunTurrentLeft->IsEnergy() ? &BossL7Turrents::StThrowTurrentLeft
                                               : &BossL7Turrents::StThrowTurrentRight);
}

State BossL7Turrents::StThrowTurrentLeft() {
    do co_yield true;
    while (gunTurrentLeft->IsEnergy());
    DropGun(*gunTurrentLeft, fallOutLeft);
}

State BossL7Turrents::StThrowTurrentRight() {
    do co_yield true;
    while (gunTurrentRight->IsEnergy());
    DropGun(*gunTurrentRight, fallOutRight);
}

void BossL7Turrents::DropGun(const EnemyShootRotate& turret, Vec2 offset) {
    // The depth is set to 0, whatever the turret's own.
    Scene::Instantiate(fallOutGun, Vec3(Vec2(turret.Object().Position()) + offset, 0));
    states.SetState(&BossL7Turrents::StDestroy);
}

State BossL7Turrents::StDestroy() {
    while (true) co_yield true;
}

}  // namespace Varnel::Game
