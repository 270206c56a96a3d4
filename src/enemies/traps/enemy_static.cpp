/*
 * Checks a fixed area around the object for a player at each frame and deals him a blow, or kills
 * him outright with instantKill. OnFirstFrame copies the area from the collider, OnFrame searches
 * it and TryKill builds the blow. The box variant also takes hits itself: OnHit stores the
 * message, which then sets the angle of both the hit particle and the death effect.
 */
#include "enemies/traps/enemy_static.h"

#include "core/common/area.h"
#include "core/common/layers.h"
#include "core/common/tags.h"
#include "core/pool/pool_manager.h"

namespace Varnel::Game {
namespace {

/// The length of the speed in a touch's blow.
constexpr float TOUCH_SPEED = 0.5f;

}  // namespace

void EnemyStatic::Describe(Type<EnemyStatic>& type) {
    type.Base<Enemy>()
        .Setting("power", &EnemyStatic::power)
        .Setting("force", &EnemyStatic::force)
        .Setting("hitType", &EnemyStatic::hitType)
        .Setting("instantKill", &EnemyStatic::instantKill)
        .Setting("ignoreBoots", &EnemyStatic::ignoreBoots);
}

void EnemyStatic::OnFirstFrame() {
    Enemy::OnFirstFrame();
    // A box wins over a circle if the object has both. With neither, the area keeps its zero size
    // at the object's position.
    if (const Ref<BoxCollider> box = Get<BoxCollider>()) {
        collisionAreaPosition = box->Offset();
        collisionAreaSize = box->Size();
    } else if (const Ref<CircleCollider> circle = Get<CircleCollider>()) {
        isSphere = true;
        collisionAreaPosition = circle->Offset();
        collisionRadius = circle->Radius();
    }
}

void EnemyStatic::OnFrame() {
    const Vec2 center = Vec2(Position()) + collisionAreaPosition;
    constexpr LayerMask PLAYERS = LayersManager::LAYER_MASK_PLAYER;
    // The search hands on a single collider, so one frame hurts one player at most.
    TryKill(isSphere ? Physics::OverlapCircle(center, collisionRadius, PLAYERS)
                     : Area{.size = collisionAreaSize}.Overlap(center, PLAYERS));
}

void EnemyStatic::TryKill(Ref<Collider> collider) {
    // The tag is checked besides the layer, as this method is public and may be given a collider
    // from elsewhere.
    if (!collider || collider->Object().Tag() != Tags::TAG_PLAYER) return;
    const Ref<UnitBase> victim = collider->Object().Get<UnitBase>();
    if (!victim) return;

    // The blow pushes away from the hazard's position. A victim 3 units right and 4 up gives (0.6,
    // 0.8), halved to (0.3, 0.4).
    const HitMessage touch{.Speed = Normalized(Vec2(victim->Object().Position() - Position())) * TOUCH_SPEED,
                           .Point = Position(),
                           .Power = power,
                           .Sender = &Object(),
                           .Force = force,
                           .Hit = hitType};
    if (instantKill) {
        victim->OnInstancKill(touch);
    } else {
        victim->OnHit(touch);
    }
}

void EnemySimpleBox::Describe(Type<EnemySimpleBox>& type) {
    type.Base<EnemyStatic>()
        .Setting("diePrefabNormal", &EnemySimpleBox::diePrefabNormal)
        .Setting("timeDie", &EnemySimpleBox::timeDie)
        .Setting("DieDirection", &EnemySimpleBox::DieDirection)
        .Setting("changeZtoY", &EnemySimpleBox::changeZtoY);
}

void EnemySimpleBox::OnCheck(Checker& checker) const {
    EnemyStatic::OnCheck(checker);
    PoolManager::Expect(checker, *this, diePrefabNormal);
}

void EnemySimpleBox::OnHit(const OptionalHit& message) {
    // Stored before the hit is handled, since ShowHitParticle and DestroyMe read the direction
    // from here.
    hitMsg = message;
    // Goes to Enemy::OnHit by way of OnBaseHit, because EnemyStatic::OnHit ignores hits.
    OnBaseHit(message);
}

void EnemySimpleBox::ShowHitParticle(const HitMessage& message) {
    ShowHitParticleTurned(message, DieDirection ? HitDirection() : NO_ROTATION);
}

Quat EnemySimpleBox::HitDirection() const { return hitMsg ? TurnToward(hitMsg->Speed, changeZtoY) : NO_ROTATION; }

void EnemySimpleBox::DestroyMe() {
    // A blow to the right turns the effect's up axis a quarter turn to the right. If no hit came
    // before, the effect stays upright.
    const Quat rotation = hitMsg ? FromToRotation(Vec3(UP, 0), Vec3(hitMsg->Speed, 0)) : NO_ROTATION;
    ShowDie({diePrefabNormal, Position(), rotation, timeDie, hitMsg});
    EnemyStatic::DestroyMe();
}

VARNEL_REGISTER(EnemyStatic);
VARNEL_REGISTER(EnemySimpleBox);

}  // namespace Varnel::Game
