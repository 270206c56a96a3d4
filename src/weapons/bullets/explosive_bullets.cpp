/*
 * Runs two projectiles that look for contact in each frame with a circle overlap and then go off.
 * GrenadeBullet searches around its own position, while BarrelBullet searches around its circle
 * collider and also counts down a timer that enabling refills. Either way at most one victim gets
 * a direct hit, explosionGround is pulled, and the object leaves play last, after its position has
 * been read for the effect.
 */
#include "weapons/bullets/explosive_bullets.h"

#include <stdexcept>

#include "core/pool/pool_manager.h"
#include "platform/render/outline.h"
#include "weapons/crates.h"

namespace Varnel::Game {

namespace {

constexpr float GRENADE_EFFECT_SECONDS = 4;
/// In radii of the barrel.
constexpr float BARREL_REACH = 1.5f;

}  // namespace

VARNEL_REGISTER(GrenadeBullet);
VARNEL_REGISTER(BarrelBullet);

void GrenadeBullet::Describe(Type<GrenadeBullet>& type) {
    type.Base<BulletBase>()
        .Setting("hitRay", &GrenadeBullet::hitRay)
        .Setting("isExplodeWhenFall", &GrenadeBullet::isExplodeWhenFall);
}

void GrenadeBullet::OnOutline(Outline& outline) const {
    BulletBase::OnOutline(outline);
    outline.Circle(Position(), hitRay, Colors::RED);
}

void GrenadeBullet::OnFrame() {
    // This comes before the touch test and names no victim, so a falling grenade shows its effect
    // without dealing a hit, even if it touches something in the same frame.
    if (isExplodeWhenFall && body && body->Velocity().y < 0) return ShowExplo(nullptr);

    const Ref<Collider> touched = FirstButShooter(Physics::OverlapCircleAll(Position(), hitRay, layers.mask));
    // A ground trigger does not set the grenade off, but a solid ground collider does.
    if (!touched || (touched->IsTrigger() && touched->Object().Layer() == LayersManager::LAYER_INDEX_GROUND)) return;
    ShowExplo(&touched->Object());
}

void GrenadeBullet::ShowExplo(Ref<SceneObject> that) {
    const Vec3 here = Position();
    if (that) Blow(here - that->Position(), here).SendTo(*that);
    PoolManager::Instance()->PullWithTimeExist(explosionGround, here, NO_ROTATION, GRENADE_EFFECT_SECONDS);
    ReturnToPool();
}

void BarrelBullet::Describe(Type<BarrelBullet>& type) {
    type.Base<BulletBase>().Setting("timeToStay", &BarrelBullet::timeToStay);
}

void BarrelBullet::OnOutline(Outline& outline) const {
    BulletBase::OnOutline(outline);
    if (circleColli) outline.Circle(Center(), Reach(), Colors::RED);
}

void BarrelBullet::OnEnable() {
    BulletBase::OnEnable();
    currentTime = timeToStay;
}

void BarrelBullet::OnFrame() {
    currentTime -= Time::Delta();
    // Running out of time wins over a touch in the same frame, and then nobody gets the direct
    // hit.
    if (currentTime < 0) return Bumm(nullptr, Center());
    if (const Ref<SceneObject> touched = Touched()) Bumm(touched, Center());
}

// Needs the circle collider, so callers test for it first. A radius of 0.4 reaches 0.6.
float BarrelBullet::Reach() const { return circleColli->Radius() * BARREL_REACH; }

Ref<SceneObject> BarrelBullet::Touched() const {
    if (!circleColli) return nullptr;
    const Ref<Collider> touched = FirstButShooter(Physics::OverlapCircleAll(Center(), Reach(), layers.mask));
    // A crate's trigger leaves the barrel waiting, while its solid collider sets it off.
    if (!touched || (touched->IsTrigger() && touched->Object().Get<ICrate>())) return nullptr;
    return &touched->Object();
}

void BarrelBullet::Bumm(Ref<SceneObject> that, Vec2 hitPoint) {
    if (that) Blow(hitPoint - Vec2(that->Position()), hitPoint).SendTo(*that);
    PoolManager::Instance()->Pull(explosionGround, Position());
    try {
        ReturnToPool();
    } catch (const std::invalid_argument&) {
        // A barrel that a level has placed need not be listed in the pool.
        Object().Destroy();
    }
}

}  // namespace Varnel::Game
