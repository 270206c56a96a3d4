/*
 * Casts one beam from the back point, passes over the shooter's own colliders and sends a blow to
 * the first other one; the bullet then goes back to the pool, hit or no hit.
 */
#include "weapons/lasers/laser_bullet.h"

#include "weapons/lasers/gun_laser.h"

namespace Varnel::Game {

VARNEL_REGISTER(LaserBullet);

void LaserBullet::OnStep() {
    if (const auto hit = CheckBeam()) Blow(heading * Time::STEP, hit->position).SendTo(hit->collider->Object());
    ReturnToPool();
}

std::optional<BulletHit> LaserBullet::CheckBeam() {
    const Ref<GunLaser> gun = GunShoot.As<GunLaser>();
    if (!gun) return std::nullopt;
    for (const CastHit& hit : Physics::RaycastAll(BackPoint(), heading, gun->distanceRay + hitRay, Targets())) {
        if (!IsShooter(*hit.collider)) return TypeImpact(*hit.collider, hit.point);
    }
    return std::nullopt;
}

}  // namespace Varnel::Game
