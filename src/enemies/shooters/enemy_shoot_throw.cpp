/*
 * Turns the shot into an animated throw. StateShoot starts the clip and then waits on isShoot;
 * EventShoot, called while the clip plays, takes the stored target and fires. The flag falls when
 * the throw is given up, when no projectile can be had or when the flash is over, and that lets
 * the machine go on.
 */
#include "enemies/shooters/enemy_shoot_throw.h"

#include <cmath>

#include "core/common/utils.h"
#include "core/sheets/anim_sprite.h"
#include "enemies/base/hostile_shot.h"
#include "platform/render/outline.h"
#include "player/guy/guy.h"

namespace Varnel::Game {
namespace {

/// Degrees a second.
constexpr float THROW_SPIN = 1000;
constexpr float HALF_TURN = 180;
const Vec2 POINT_OUTLINE_SIZE{0.1f};

}  // namespace

void EnemyShootThrow::Describe(Type<EnemyShootThrow>& type) {
    type.Base<EnemyShoot>()
        .Setting("staticThrowSpeed", &EnemyShootThrow::staticThrowSpeed)
        .Setting("staticThrow", &EnemyShootThrow::staticThrow)
        .Operation("EventShoot", &EnemyShootThrow::EventShoot);
}

void EnemyShootThrow::OnCheck(Checker& checker) const {
    EnemyShoot::OnCheck(checker);
    if (const Ref<AnimSprite> sheet = Get<AnimSprite>()) sheet->Expect(checker, {"idle", "throw"});
}

void EnemyShootThrow::OnOutline(Outline& outline) const {
    EnemyShoot::OnOutline(outline);
    if (shootPoint) outline.FilledBox(shootPoint->Position(), POINT_OUTLINE_SIZE, Colors::GREEN);
}

void EnemyShootThrow::OnCreate() {
    // Read before EnemyShoot::OnCreate, which may turn the arm through SetArmSpriteScale and so
    // lose the authored angle.
    if (const Ref<SceneObject> authoredArm = Find("arm")) shotPointDirectOne = authoredArm->Rotation() * Direction();
    anims = Require<AnimSprite>();
    EnemyShoot::OnCreate();
}

void EnemyShootThrow::OnEnable() {
    EnemyShoot::OnEnable();
    // A throw cut short by a deactivation must not count as still under way.
    isShoot = false;
}

void EnemyShootThrow::OnPulled() {
    EnemyShoot::OnPulled();
    PlayClip("idle");
}

Vec2 EnemyShootThrow::ShootPointDirection() const {
    // An authored (-0.8, 0.6) becomes (0.8, 0.6) for a facing of 1 and stays (-0.8, 0.6) for -1.
    return {std::abs(shotPointDirectOne.x) * Direction().x, shotPointDirectOne.y};
}

void EnemyShootThrow::SetArmSpriteScale(Vec3 facing) {
    const bool isLeft = facing.x <= 0;
    Vec3 angles = EulerAngles(arm->Rotation());
    angles.y = isLeft ? 0 : HALF_TURN;
    arm->SetRotation(Euler(angles));
    MirrorBody(isLeft);
}

void EnemyShootThrow::EventShoot() {
    // Taking the target empties the slot, so a second call during the same throw does nothing. An
    // empty slot leaves isShoot alone, whereas a slot holding a null player ends the throw.
    const std::optional<Ref<Guy>> target = state.GetStorageAndClean<Ref<Guy>>(TARGET_GUY);
    if (!target) return;
    const Ref<Guy> guy = *target;
    if (guy && !IsGuyNoFront(guy->Object())) {
        Fire(&guy->Object());
    } else {
        isShoot = false;
    }
}

void EnemyShootThrow::Shoot(Vec3 position, Vec3 heading, Ref<SceneObject> currentGuy) {
    const Ref<SceneObject> copy = currentGuy ? PullHostileShot(bullet, position) : nullptr;
    const Ref<RigidBody> thrown = copy ? copy->Require<RigidBody>() : nullptr;
    if (!thrown) {
        // StateShoot would wait on if a throw without a target or projectile left this set.
        isShoot = false;
        return;
    }
    thrown->WakeUp();
    // A static throw with heading (3, 4) and speed 2 flies at (1.2, 1.6). The other kind is
    // computed from the thrower's own position, not from the arm's point, and allows for the
    // projectile's gravity.
    thrown->SetVelocity(staticThrow ? Normalized(Vec2(heading)) * staticThrowSpeed
                                    : Utils::BallisticVel(Position(), currentGuy->Position(), thrown->GravityScale()));
    thrown->SetAngularVelocity(-Direction().x * THROW_SPIN);
    Start(ShowmeObject());
}

Routine EnemyShootThrow::ShowmeObject() {
    co_await EnemyShoot::ShowmeObject();
    // The throw thus lasts shootViewTime seconds beyond the release, and the "throw" clip is kept
    // until then.
    isShoot = false;
}

void EnemyShootThrow::PlayClip(std::string_view clip) {
    if (anims) anims->SetAnimationClip(clip);
}

State EnemyShootThrow::StateSeeGuy() {
    const Ref<Guy> guy = TakeStoredGuy(SEEN_GUY);
    while (guy && !guy->isDie) {
        // With the player behind a one-sided thrower the countdown stands still, unlike in the
        // base class, and goes on when he is in front again.
        if (twoSides || !IsGuyNoFront(guy->Object())) {
            TurnToGuy(guy->Object());
            currentShotTime -= Time::Delta();
            if (currentShotTime < 0) co_return BeginShot(*guy);
        }
        co_yield true;
    }
    state.SetState(&EnemyShootThrow::StateWaitForGuy);
}

State EnemyShootThrow::StateShoot() {
    PlayClip("throw");
    // Drawn before the throw but not counted down during it, so the full interval follows the
    // return to "idle". The storage is not cleaned here, because EventShoot still needs the
    // target.
    currentShotTime = ResetShootTime();
    isShoot = true;
    while (isShoot) co_yield true;
    PlayClip("idle");
    state.SetState(&EnemyShootThrow::StateWaitForGuy);
}

VARNEL_REGISTER(EnemyShootThrow);

}  // namespace Varnel::Game
