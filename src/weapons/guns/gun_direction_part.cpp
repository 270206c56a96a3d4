/*
 * Turns one firing of a gun into bullets, a shell and a flash, and draws the beam for laser guns.
 * Shoot picks the shot points, Shot pulls a bullet from the pool for each and fills it in, and
 * Launch then lets a derived side change its flight, as the grenade side does with a ballistic
 * throw. The point list is built once in OnCreate, and an empty list means that the side cannot
 * fire.
 */
#include "weapons/guns/gun_direction_part.h"

#include <algorithm>

#include "core/common/utils.h"
#include "core/pool/pool_manager.h"
#include "weapons/bullets/bullet_base.h"
#include "weapons/bullets/bullet_shell.h"
#include "weapons/friendly_fire.h"
#include "weapons/guns/gun_sprite.h"
#include "weapons/lasers/gun_laser.h"

namespace Varnel::Game {

namespace {

/// A lob takes one second for each so many units to the right, within these bounds.
constexpr float LOB_UNITS_PER_SECOND = 30;
constexpr float LOB_MIN_SECONDS = 1;
constexpr float LOB_MAX_SECONDS = 4;
/// Degrees a second for each unit a second of horizontal speed.
constexpr float LOB_SPIN = -1000;

}  // namespace

VARNEL_REGISTER(GunDirectionPart);
VARNEL_REGISTER(GunGrenadeDirectionPart);

void GunDirectionPart::Describe(Type<GunDirectionPart>& type) {
    type.Readable("Visible", &GunDirectionPart::Visible).Operation("SetVisible", &GunDirectionPart::SetVisible);
}

void GunDirectionPart::OnCreate() {
    sprite = Require<GunSprite>(GUN_SPRITE);
    pointBulletShells = Find(GUN_SHELL_OUT);
    if (const Ref<SceneObject> muzzle = Require(GUN_FIRE_POINT)) {
        pointsShoot = muzzle->Children();
        // The muzzle goes in front of its children, so index 0 and shotPointFirst mean the muzzle
        // itself, and back() means its last child, if it has any.
        pointsShoot.insert(pointsShoot.begin(), muzzle);
    }
}

bool GunDirectionPart::Visible() const { return sprite && sprite->Visible(); }

void GunDirectionPart::SetVisible(bool visible) {
    if (sprite) sprite->SetVisible(visible);
}

Vec2 GunDirectionPart::shotPointFirst() const {
    return pointsShoot.empty() ? Vec2(0) : Vec2(pointsShoot.front()->Position());
}

void GunDirectionPart::OnShootCurrentPointName(const std::string& namePoint, Gun& gun) {
    currentShotPointName = namePoint;
    Shoot(gun);
}

void GunDirectionPart::Shoot(Gun& gun) {
    // The points are tested first, so a side that has none does not flash either.
    if (!isShootsPointCount() || !FlashIfShown()) return;
    if (gun.randomlyShoot) {
        // The index is kept because OnDrawLaser starts a random gun's beam at the point that fired
        // last; before the first shot it uses index 0.
        lastRandomNumber = Utils::RandomRange(0, static_cast<int>(pointsShoot.size()) - 1);
        Shot(*pointsShoot[*lastRandomNumber], gun);
    } else {
        // The points are chosen once, before the loop, so it does no harm that Shot clears the
        // name on its first pass.
        for (const Ref<SceneObject>& point : ChosenPoints()) Shot(*point, gun);
    }
    ThrowShell(gun.bulletShell);
}

bool GunDirectionPart::FlashIfShown() {
    if (!sprite || !sprite->IsRunning()) return false;
    sprite->OnSwich();
    return true;
}

std::span<const Ref<SceneObject>> GunDirectionPart::ChosenPoints() const {
    if (currentShotPointName.empty()) return pointsShoot;
    for (const Ref<SceneObject>& point : pointsShoot) {
        // The span refers to the element inside pointsShoot, so the loop variable must stay a
        // reference; a copy would be gone on return.
        if (point->Name() == currentShotPointName) return {&point, 1};
    }
    Log::Warning("Nie znalazłem shtot point: {0}", currentShotPointName);
    return {};
}

void GunDirectionPart::Shot(const SceneObject& point, Gun& gun) {
    currentShotPointName.clear();
    const Ref<SceneObject> pulled = PoolManager::Instance()->Pull(gun.bullet, point.Position());
    const Ref<BulletBase> bullet = pulled ? pulled->Require<BulletBase>() : nullptr;
    if (!bullet) return;

    bullet->WhoShoot = gun.Shooter();
    bullet->GunShoot = &gun;
    bullet->isPlayersFriendly = DoGunsSparePlayers();
    if (gun.rotateBullet) {
        bullet->SetRotateToDirectionMove(GetChildShotPointDirection(point));
    } else {
        bullet->SetDirection(GetChildShotPointDirection(point));
    }
    // This comes last so that an override can replace the motion that the direction has just set.
    Launch(*bullet, gun);
}

void GunDirectionPart::ThrowShell(const Template& shell) const {
    if (!shell || !pointBulletShells) return;
    const Vec3 port = pointBulletShells->Position();
    const Ref<SceneObject> pulled = PoolManager::Instance()->Pull(shell, port);
    if (const Ref<BulletShell> casing = pulled ? pulled->Get<BulletShell>() : nullptr) {
        // The shell leaves along the port's own up axis. The local rotation leaves out any turn of
        // the port's parents.
        casing->Throw(port, pointBulletShells->LocalRotation() * Vec3(UP, 0));
    }
}

void GunDirectionPart::OnDrawLaser(GunLaser& gunLaser) {
    if (!isShootsPointCount()) return;
    if (gunLaser.randomlyShoot)
        return DrawRay(gunLaser, *pointsShoot[lastRandomNumber.value_or(0)], gunLaser.layerMask);
    // There is one line, so of all the points' beams only the last would be seen.
    DrawRay(gunLaser, *pointsShoot.back(), HittableLayers(gunLaser.layerMask, DoGunsSparePlayers()));
}

void GunDirectionPart::DrawRay(GunLaser& gunLaser, const SceneObject& point, LayerMask mask) {
    const Vec2 start = point.Position();
    const Vec2 direction = GetChildShotPointDirection(point);
    const CastHit hit = Physics::Raycast(start, direction, gunLaser.distanceRay, mask);
    // A ray that meets nothing ends at full length: from (1, 0) along (1, 0) with a distance of 2,
    // that is (3, 0).
    ShowBeam(gunLaser, start, hit ? hit.point : start + direction * gunLaser.distanceRay, static_cast<bool>(hit));
}

void GunDirectionPart::ShowBeam(GunLaser& gunLaser, Vec2 start, Vec2 end, bool isStopped) {
    if (sprite) sprite->OnDrawLaser(start, end);
    // Either the stop effect or the free end effect is shown, not both. The hidden stop effect
    // waits at the start of the beam.
    gunLaser.OnFxPosition(start, isStopped ? end : start, end, true, isStopped, !isStopped);
}

void GunDirectionPart::OnHideLaser(GunLaser& gunLaser) {
    if (sprite) sprite->OnHideLaser();
    // The line is hidden even without shot points, but the effects need a muzzle to be moved to.
    if (!isShootsPointCount()) return;
    const Vec2 muzzle = shotPointFirst();
    gunLaser.OnFxPosition(muzzle, muzzle, muzzle, false, false, false);
}

void GunGrenadeDirectionPart::Describe(Type<GunGrenadeDirectionPart>& type) {
    type.Base<GunDirectionPart>()
        .Setting("throwRatio", &GunGrenadeDirectionPart::throwRatio)
        .Setting("throwRatioMin", &GunGrenadeDirectionPart::throwRatioMin);
}

void GunGrenadeDirectionPart::Launch(BulletBase& bullet, const Gun& gun) {
    // Without a target the bullet keeps the direction that Shot gave it.
    if (!gun.target) return Log::Info(" --- gun grenade direction: brak targetu");
    const Ref<RigidBody> body = bullet.Object().Require<RigidBody>();
    if (!body) return;
    const Vec2 velocity = BallisticVel(Position(), gun.target->Position(), body->GravityScale());
    body->SetVelocity(velocity);
    body->SetAngularVelocity(LOB_SPIN * velocity.x);
}

Vec2 GunGrenadeDirectionPart::BallisticVel(Vec2 origin, Vec2 target, float gravityScale) const {
    const Vec2 gap = target - origin;
    // A gap of 75 to the right gives 2.5, rounded up to 3 seconds; 200 gives 7, cut to 4. A gap to
    // the left is negative and is raised to 1.
    const float seconds = Clamp(std::ceil(gap.x / LOB_UNITS_PER_SECOND), LOB_MIN_SECONDS, LOB_MAX_SECONDS);
    const float ratio = Utils::RandomRange(throwRatioMin, throwRatio);
    // The second term makes up for the fall during the flight. For a gap of (60, 10), gravity 10
    // and both factors 1, the flight takes 2 seconds and the velocity is (30, 15): 15 * 2 less a
    // fall of 20 gives the height of 10.
    return {gap.x / seconds, gap.y / seconds + 0.5f * seconds * Length(Physics::Gravity()) * ratio * gravityScale};
}

}  // namespace Varnel::Game
