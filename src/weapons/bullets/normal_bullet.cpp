/*
 * Flies a bullet one physics step at a time: Fly first ends a bullet whose life is spent, then
 * tests for a hit, and moves it only if neither has ended it. CheckCollision finds a collider, the
 * virtual TypeImpact decides whether it stops the bullet, and CollisionTypeTest pulls the effect,
 * deals the blow and returns the bullet to the pool. After a false answer from Fly the bullet is
 * pooled, and callers must leave it alone.
 */
#include "weapons/bullets/normal_bullet.h"

#include "core/common/utils.h"
#include "core/movers/screen_offset.h"
#include "core/pool/pool_manager.h"
#include "platform/render/outline.h"
#include "weapons/crates.h"
#include "weapons/friendly_fire.h"

namespace Varnel::Game {

using namespace LayersManager;

namespace {
/// How much further than its own length and one step a bullet looks ahead.
constexpr float REACH_FACTOR = 1.5f;
}  // namespace

VARNEL_REGISTER(NormalBullet);
VARNEL_REGISTER(ManyDeathBullet);

void NormalBullet::Describe(Type<NormalBullet>& type) {
    type.Base<BulletBase>()
        .Setting("speed", &NormalBullet::speed)
        .Setting("speedMin", &NormalBullet::speedMin)
        .Setting("liveTime", &NormalBullet::liveTime)
        .Setting("liveTimeMin", &NormalBullet::liveTimeMin)
        .Setting("hitRay", &NormalBullet::hitRay)
        .Setting("explosionUnit", &NormalBullet::explosionUnit)
        .Setting("explosionElse", &NormalBullet::explosionElse);
}

void NormalBullet::OnCheck(Checker& checker) const {
    BulletBase::OnCheck(checker);
    PoolManager::Expect(checker, *this, explosionUnit);
    PoolManager::Expect(checker, *this, explosionElse);
}

void NormalBullet::OnOutline(Outline& outline) const {
    BulletBase::OnOutline(outline);
    outline.Circle(Position(), hitRay, Colors::RED);
}

void NormalBullet::OnEnable() {
    BulletBase::OnEnable();
    currentLiveTime = Utils::RandomRange(liveTimeMin, liveTime);
    currentSpeed = Utils::RandomRange(speedMin, speed);
}

void NormalBullet::SetDirection(Vec3 value) {
    heading = Normalized(value);
    SetSpriteScale(value);
}

void NormalBullet::SetRotateToDirectionMove(Vec3 value) {
    SetDirection(value);
    SetSpriteRotation(heading);
}

void NormalBullet::SetSpriteScale(Vec3 value) {
    if (const Ref<SceneObject> sprite = Find(BULLET_SPRITE)) sprite->SetLocalScale({value.x > 0 ? -1 : 1, 1, 1});
}

void NormalBullet::SetSpriteRotation(Vec3 value) {
    const Ref<SceneObject> sprite = Find(BULLET_SPRITE);
    // Art that faces right points along the sign of its x scale. For a flight to the right
    // SetSpriteScale has mirrored it to -1, so it points left and is turned from (-1, 0, 0) to (1,
    // 0, 0). The scale therefore has to be set before the rotation.
    if (sprite) sprite->SetLocalRotation(FromToRotation({Sign(sprite->LocalScale().x), 0, 0}, value));
}

LayerMask NormalBullet::Targets() const {
    // The portal layer is added here so that a bullet's own `layers` need not list it for
    // TypeImpact to meet portals.
    return HittableLayers(layers.mask | LAYER_MASK_SCREEN_OFFSET_BULLET, isPlayersFriendly);
}

bool NormalBullet::Fly(Vec3 way, bool canHit) {
    if (currentLiveTime < 0) {
        PoolManager::Instance()->Pull(explosionElse, Position());
        ReturnToPool();
        return false;
    }
    // Without canHit the bullet passes through things, but its life still runs down.
    if (canHit && CollisionTypeTest(CheckCollision(way), way)) return false;
    currentLiveTime -= Time::STEP;
    Object().Move(way);
    return true;
}

std::optional<BulletHit> NormalBullet::CheckCollision(Vec2 dSpeed) {
    const Vec2 here = Position();
    // A collider around the bullet's centre settles the step: the sweep is skipped even if
    // TypeImpact lets the bullet fly on.
    if (const auto around = FirstButShooter(Physics::OverlapPointAll(here, Targets())))
        return TypeImpact(*around, here);

    const Vec2 back = BackPoint();
    // Counted from the back of the bullet. A step of 0.1 with a hitRay of 0.35 gives (0.1 + 0.7) *
    // 1.5 = 1.2, and the cast below runs for 1.55.
    const float reach = (Length(dSpeed) + 2 * hitRay) * REACH_FACTOR;
    // A longer sweep could touch nothing that is within reach.
    for (const CastHit& hit : Physics::CircleCastAll(back, hitRay, heading, reach + hitRay, Targets())) {
        // The first hit within reach decides. If it is the shooter, the search ends and nothing is
        // hit in this step.
        if (Distance(back, hit.point) > reach) continue;
        if (IsShooter(*hit.collider)) break;
        return TypeImpact(*hit.collider, hit.point);
    }
    return std::nullopt;
}

std::optional<BulletHit> NormalBullet::TypeImpact(Collider& collider, Vec2 hitPoint) {
    // A solid collider stops the bullet whatever its layer. Among triggers, ground and crates are
    // grazed, portals teleport the bullet, and the rest stop it.
    if (!collider.IsTrigger()) return BulletHit{&collider, hitPoint};

    SceneObject& touched = collider.Object();
    if (touched.Layer() == LAYER_INDEX_GROUND || touched.Get<ICrate>()) {
        Graze(touched, hitPoint);
    } else if (touched.Layer() == LAYER_INDEX_SCREEN_OFFSET_BULLET) {
        if (const auto portal = touched.Require<ScreenOffset>("..")) portal->OnTeleport(Object());
    } else {
        return BulletHit{&collider, hitPoint};
    }
    return std::nullopt;
}

void NormalBullet::Graze(SceneObject& victim, Vec2 hitPoint) const {
    Blow(StepAhead(), hitPoint).SetParentSender(nullptr).SendTo(victim);
}

bool NormalBullet::CollisionTypeTest(const std::optional<BulletHit>& hit, Vec2 velocitySpeed) {
    if (!hit) return false;
    SceneObject& victim = hit->collider->Object();
    // explosionGround may be left unset, and an impact on the ground then shows explosionUnit.
    const bool showsGround = explosionGround && victim.Layer() == LAYER_INDEX_GROUND;
    PoolManager::Instance()->Pull(showsGround ? explosionGround : explosionUnit, Vec3(hit->position, 0));
    Blow(velocitySpeed, hit->position).SendTo(victim);
    // Comes after the blow, which names this object as its sender and reads its fields.
    ReturnToPool();
    return true;
}

std::optional<BulletHit> ManyDeathBullet::TypeImpact(Collider& collider, Vec2 hitPoint) {
    // Triggers of enemies, units and players are pierced, but solid colliders only on the units
    // layer. A solid player collider goes to the base test, which ends the bullet.
    const LayerList pierced{collider.IsTrigger() ? LAYER_MASK_ENEMY | LAYER_MASK_UNITS | LAYER_MASK_PLAYER
                                                 : LAYER_MASK_UNITS};
    if (!pierced.Contains(collider.Object().Layer())) return NormalBullet::TypeImpact(collider, hitPoint);
    Graze(collider.Object(), hitPoint);
    return std::nullopt;
}

}  // namespace Varnel::Game
