/*
 * Burns and draws a wide beam by sweeping a thin slab from a shot point. The frame loop of
 * GunLaser drives both: it calls OnDrawLaser in each frame in which the trigger is held, and
 * reaches Shoot on the timer through DirectionPartShot. The two make separate casts, so the drawn
 * beam may run on past the thing that is hurt. Drawing uses the last shot point, while a firing
 * sweeps from each chosen one.
 */
#include "weapons/lasers/gun_enemy_laser.h"

#include "core/units/hit_message.h"
#include "platform/render/outline.h"
#include "platform/scene/checker.h"
#include "weapons/friendly_fire.h"

namespace Varnel::Game {

namespace {

/// The length of the slab that is swept along the beam.
constexpr float SLAB_LENGTH = 0.05f;
/// Units a second, for the speed that a hit reports.
constexpr float BEAM_SPEED = 100;

/// Degrees counter-clockwise from the x axis.
float HeadingOf(Vec2 direction) { return std::atan2(direction.y, direction.x) * DEGREES_PER_RADIAN; }

// Thin along the beam and laserWidth across it, once the cast has turned it to the beam's heading.
Vec2 SlabOf(const GunEnemyLaser& gun) { return {SLAB_LENGTH, gun.laserWidth}; }

LayerMask TargetsOf(const GunEnemyLaser& gun) { return HittableLayers(gun.layerMask, DoGunsSparePlayers()); }

}  // namespace

VARNEL_REGISTER(GunEnemyLaser);
VARNEL_REGISTER(GunLaserDirectionPart);

void GunEnemyLaser::Describe(Type<GunEnemyLaser>& type) {
    type.Base<GunLaser>()
        .Setting("power", &GunEnemyLaser::power)
        .Setting("hitEnergy", &GunEnemyLaser::hitEnergy)
        .Setting("laserWidth", &GunEnemyLaser::laserWidth)
        .Setting("dotStopUnitAndPlayer", &GunEnemyLaser::dotStopUnitAndPlayer)
        .Setting("layers", &GunEnemyLaser::layers);
}

void GunEnemyLaser::OnCheck(Checker& checker) const {
    GunLaser::OnCheck(checker);
    if (!Find<GunLaserDirectionPart>(SIDE_LEFT) || !Find<GunLaserDirectionPart>(SIDE_RIGH)) {
        checker.Fail(*this, "both sides need a GunLaserDirectionPart");
    }
}

void GunEnemyLaser::OnCreate() {
    // GunLaser::OnCreate would take the mask from the bullet; this gun has its own layers, so only
    // the shared setup is called.
    InitFx();
    layerMask = layers.mask;
}

void GunEnemyLaser::DirectionPartShot(GunDirectionPart& side) {
    // Shoot is not virtual. The side has to be found as a GunLaserDirectionPart to reach the
    // overload that burns instead of pulling a bullet.
    if (const auto emitter = side.Object().Require<GunLaserDirectionPart>()) emitter->Shoot(*this);
}

void GunLaserDirectionPart::OnOutline(Outline& outline) const {
    const Ref<GunEnemyLaser> gun = Find<GunEnemyLaser>("..");
    if (!gun) return;
    for (const Ref<SceneObject>& point : pointsShoot) {
        const Affine beam = Affine::Of(point->Position(), point->Rotation(), Vec3(1));
        // The box is placed by its centre, so a distance of 2 puts it at 1 and it covers 0 to 2.
        outline.Box({gun->distanceRay / 2, 0}, {gun->distanceRay, gun->laserWidth}, Colors::RED, beam);
    }
}

void GunLaserDirectionPart::OnDrawLaser(GunLaser& gunLaser) {
    const auto* gun = dynamic_cast<const GunEnemyLaser*>(&gunLaser);
    if (!gun || !isShootsPointCount()) return GunDirectionPart::OnDrawLaser(gunLaser);

    LayerMask mask = TargetsOf(*gun);
    // Only the mask for drawing is narrowed; Shot asks TargetsOf again and still meets those
    // layers.
    if (gun->dotStopUnitAndPlayer) mask &= LayersManager::LAYER_MASK_NO_PLAYER_UNIT_ITEMS_ENEMY;
    // There is one line, so of all the points' beams only the last would be seen.
    const SceneObject& point = *pointsShoot.back();
    const Vec2 start = point.Position();
    const Vec2 direction = GetChildShotPointDirection(point);
    const CastHit hit = Physics::BoxCast(start, SlabOf(*gun), HeadingOf(direction), direction, gun->distanceRay, mask);
    // A wide slab can touch something beside its middle line. Projecting the hit keeps the drawn
    // beam straight: along (1, 0) from the origin, a hit at (1.5, 0.04) gives a length of 1.5.
    const float length = hit ? Dot(hit.point - start, direction) : gun->distanceRay;
    ShowBeam(gunLaser, start, start + direction * length, static_cast<bool>(hit));
}

void GunLaserDirectionPart::Shoot(GunEnemyLaser& gun) {
    // The answer is ignored, so a hidden side burns without a flash.
    FlashIfShown();
    for (const Ref<SceneObject>& point : ChosenPoints())
        Shot(point->Position(), GetChildShotPointDirection(*point), gun);
}

void GunLaserDirectionPart::Shot(Vec2 position, Vec2 direction, const GunEnemyLaser& gun) {
    currentShotPointName.clear();
    const Ref<SceneObject> shooter = gun.Shooter();
    for (const CastHit& hit :
         Physics::BoxCastAll(position, SlabOf(gun), HeadingOf(direction), direction, gun.distanceRay, TargetsOf(gun))) {
        // The sweep starts at the gun and may meet the one who carries it, who must neither burn
        // nor stop the beam.
        if (&hit.collider->Object() == shooter) continue;
        const HitMessage burn{.Speed = direction * BEAM_SPEED * Time::Delta(),
                              .Point = hit.point,
                              .Power = gun.power,
                              .Sender = &Object(),
                              .Force = gun.hitEnergy,
                              .Hit = HitType::Fire,
                              .ParentSender = shooter};
        // Returning here ends the sweep at the first hit that is not the shooter, so each shot
        // point burns one object at most.
        return burn.SendTo(hit.collider->Object());
    }
}

}  // namespace Varnel::Game
