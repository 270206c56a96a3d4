/*
 * Gives projectiles their shared groundwork: a pooled trail launched on enabling, the hit message,
 * the search for a touched collider that is not the shooter's, and the way back to the pool.
 * Subclasses that override OnEnable run this one first; it hands the bullet to the trail, which
 * then asks FollowPosition where to be in each frame. The shooter test and the hit message both
 * read WhoShoot, so it has to be set before the first collision test.
 */
#include "weapons/bullets/bullet_base.h"

#include "core/pool/pool_manager.h"
#include "platform/render/outline.h"
#include "weapons/bullets/follow_bullet.h"

namespace Varnel::Game {

namespace {
constexpr float TRAIL_MARK_SIZE = 0.1f;
}

void ObjectFollow::Describe(Type<ObjectFollow>& type) {
    type.Setting("obiect", &ObjectFollow::obiect)
        .Setting("position", &ObjectFollow::position)
        .Setting("endTime", &ObjectFollow::endTime);
}

VARNEL_REGISTER(BulletBase);

void BulletBase::Describe(Type<BulletBase>& type) {
    type.NotPlaced()
        .Setting("followMe", &BulletBase::followMe)
        .Setting("power", &BulletBase::power)
        .Setting("hitEnergy", &BulletBase::hitEnergy)
        .Setting("hitType", &BulletBase::hitType)
        .Setting("layers", &BulletBase::layers)
        .Setting("explosionGround", &BulletBase::explosionGround);
}

void BulletBase::OnCheck(Checker& checker) const {
    PoolManager::Expect(checker, *this, followMe.obiect);
    PoolManager::Expect(checker, *this, explosionGround);
}

void BulletBase::OnOutline(Outline& outline) const {
    if (followMe.obiect) outline.Cross(FollowPosition(), TRAIL_MARK_SIZE, Colors::CYAN);
}

void BulletBase::OnEnable() {
    const Ref<PoolManager> pool = PoolManager::Instance();
    // A pool that is still preparing its copies is not firing them.
    if (!followMe.obiect || !pool || !pool->IsActive()) return;
    const Ref<SceneObject> pulled = pool->Pull(followMe.obiect, Position());
    if (const Ref<FollowBullet> trail = pulled ? pulled->Require<FollowBullet>() : nullptr) trail->Go(*this);
}

Vec3 BulletBase::FollowPosition() const {
    // The offset is negated whole, height included, unless the flight is to the left. With an
    // offset of (1, 0.2), a bullet at (5, 3) has its trail at (6, 3.2) flying left and at (4, 2.8)
    // flying right. Straight up or down counts as right.
    return Direction().x < 0 ? Position() + followMe.position : Position() - followMe.position;
}

HitMessage BulletBase::Blow(Vec2 velocity, Vec2 point) const {
    return {.Speed = velocity,
            .Point = point,
            .Power = power,
            .Sender = &Object(),
            .Force = hitEnergy,
            .Hit = hitType,
            .ParentSender = WhoShoot};
}

Ref<Collider> BulletBase::FirstButShooter(const std::vector<Ref<Collider>>& colliders) const {
    // The list's own order decides, not the distance. Entries are dereferenced untested, so none
    // may be null.
    for (const Ref<Collider>& collider : colliders) {
        if (!IsShooter(*collider)) return collider;
    }
    return nullptr;
}

void BulletBase::ReturnToPool() { PoolManager::Instance()->Push(&Object()); }

}  // namespace Varnel::Game
