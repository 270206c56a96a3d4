/*
 * Runs a standing shooter as a state machine that OnFrame steps: idle, follow the seen player
 * while counting down, shoot, then wait for the next sighting. A player is handed from state to
 * state through the machine's storage slots, and currentShotTime is shared, so a countdown begun
 * in one state runs on in the next. The path of a shot is BeginShot, StateShoot, Fire and Shoot;
 * the virtual steps let derived shooters change the aim or the release. OnCreate must have found
 * the children before the machine may run.
 */
#include "enemies/shooters/enemy_shoot.h"

#include <utility>

#include "core/pool/pool_manager.h"
#include "enemies/base/enemy_sound_fx.h"
#include "enemies/base/hostile_shot.h"
#include "platform/base/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "player/guy/guy.h"
#include "weapons/bullets/bullet_base.h"

namespace Varnel::Game {
namespace {

constexpr float UP_AXIS_OUTLINE_LENGTH = 2;

}  // namespace

void EnemyShoot::Describe(Type<EnemyShoot>& type) {
    type.Base<EnemyTargets>()
        .Setting("bullet", &EnemyShoot::bullet)
        .Setting("shootRepeat", &EnemyShoot::shootRepeat)
        .Setting("shootRepeatRange", &EnemyShoot::shootRepeatRange)
        .Setting("shootViewTime", &EnemyShoot::shootViewTime)
        .Setting("firstWaitTimeShot", &EnemyShoot::firstWaitTimeShot)
        .Readable("dontShot", &EnemyShoot::dontShot)
        .Readable("state", &EnemyShoot::state);
}

void EnemyShoot::OnCheck(Checker& checker) const {
    EnemyTargets::OnCheck(checker);
    PoolManager::Expect(checker, *this, bullet);
}

void EnemyShoot::OnOutline(Outline& outline) const {
    EnemyTargets::OnOutline(outline);
    if (!shootPoint) return;
    const Vec2 shoulder = arm->Position();
    const Vec2 muzzle = shootPoint->Position();
    outline.Line(shoulder, shoulder + VerticalAxisUp() * UP_AXIS_OUTLINE_LENGTH, Colors::GREEN);
    outline.Line(muzzle, muzzle + ShootPointDirection(), Colors::RED);
}

void EnemyShoot::OnCreate() {
    EnemyTargets::OnCreate();
    soundFx = Get<EnemySoundFX>();
    sprite = Require("sprite");
    arm = Require("arm");
    armSprite = Find<Renderer>("arm");
    shootPoint = Require("arm/point");
    showmeShoot = Require("arm/showme");
    if (showmeShoot) showmeShoot->SetActive(false);
    // Without the body or the muzzle the machine is not started here, since the states use both
    // unchecked.
    if (!sprite || !shootPoint) return;

    // A body scale whose sign is opposite to the facing is kept as authored. With a scale of 1 and
    // a facing of 1 the product is 1, so arm and body are both set.
    if (sprite->LocalScale().x * Direction().x >= 0) SetArmSpriteScale(Direction());
    state.Restart(&EnemyShoot::StateIdle);
}

void EnemyShoot::OnEnable() {
    EnemyTargets::OnEnable();
    // A flash still showing at this point also means that the arm's picture is hidden; this puts
    // both back.
    if (showmeShoot && showmeShoot->IsActiveSelf()) ShowFlash(false);
}

void EnemyShoot::OnPulled() {
    EnemyTargets::OnPulled();
    // Cleared ahead of the restart because StateIdle reads it: a copy taken from the pool waits
    // firstWaitTimeShot again.
    isFirstWaitSpent = false;
    if (state.isCurrentStateActive()) state.Restart(&EnemyShoot::StateIdle);
}

void EnemyShoot::SetDirection(Vec3 value) {
    EnemyTargets::SetDirection(value);
    // Until OnCreate has found both children there is nothing to mirror, and just the direction is
    // set.
    if (arm && sprite) SetArmSpriteScale(value);
}

void EnemyShoot::SetArmSpriteScale(Vec3 facing) {
    arm->SetLocalScale(facing.x <= 0 ? SCALE_RIGHT : SCALE_LEFT);
    MirrorBody(facing.x <= 0);
}

void EnemyShoot::MirrorBody(bool isLeft) {
    if (sprite->Get<MeshRenderer>()) {
        sprite->SetLocalScale(isLeft ? SPRITE_SCALE_LEFT : SPRITE_SCALE_RIGHT);
    } else {
        // A body without a MeshRenderer takes the same scale as the arm.
        sprite->SetLocalScale(isLeft ? SCALE_RIGHT : SCALE_LEFT);
    }
}

void EnemyShoot::TurnToGuy(const SceneObject& guy) {
    // Unless it is twoSides, a shooter keeps its facing when the player is behind it.
    if (twoSides || !IsGuyNoFront(guy)) SetDirection(guy.Position() - Position());
}

bool EnemyShoot::IsGuyNoFront(const SceneObject& guy) const {
    // Offset and facing with opposite signs mean behind: a player at x 3 and a shooter at 5 facing
    // 1 give -2, so true.
    return (guy.Position().x - Position().x) * Direction().x < 0;
}

Vec2 EnemyShoot::ShootPointDirection() const { return arm->Rotation() * Direction(); }

float EnemyShoot::ResetShootTime() const { return shootRepeat + Random::Value() * shootRepeatRange * shootRepeat; }

void EnemyShoot::Fire(Ref<SceneObject> currentGuy) {
    Shoot(shootPoint->Position(), Vec3(ShootPointDirection(), 0), currentGuy);
    if (soundFx) soundFx->PlayFx(EnemySoundFX::SoundType::attack);
}

void EnemyShoot::Shoot(Vec3 position, Vec3 heading, Ref<SceneObject> /*currentGuy*/) {
    const Ref<SceneObject> copy = PullHostileShot(bullet, position);
    const Ref<BulletBase> shot = copy ? copy->Require<BulletBase>() : nullptr;
    // With no bullet there is no flash either, though Fire still plays its sound.
    if (!shot) return;
    shot->SetRotateToDirectionMove(heading);
    shot->SetDirection(heading);
    Start(ShowmeObject());
}

Routine EnemyShoot::ShowmeObject() {
    ShowFlash(true);
    co_await Wait(shootViewTime);
    ShowFlash(false);
}

void EnemyShoot::ShowFlash(bool isShown) {
    if (showmeShoot) showmeShoot->SetActive(isShown);
    if (armSprite) armSprite->SetEnabled(!isShown);
}

void EnemyShoot::FollowDetectedGuy() {
    // Dereferenced unchecked, so call this only while a player is detected.
    state.SetStorage(SEEN_GUY, guyOnDetectionArea->Get<Guy>());
    state.SetState(&EnemyShoot::StateSeeGuy);
}

Ref<Guy> EnemyShoot::TakeStoredGuy(std::string_view slot) {
    return state.GetStorageAndClean<Ref<Guy>>(slot).value_or(nullptr);
}

void EnemyShoot::BeginShot(Guy& guy) {
    state.SetStorage(TARGET_GUY, Ref<Guy>(&guy));
    state.SetState(&EnemyShoot::StateShoot);
}

bool EnemyShoot::TryBeginShot(Guy& guy) {
    if (dontShot) {
        // The new interval keeps StateSeeGuy aiming without asking for a shot at every frame.
        currentShotTime = ResetShootTime();
        return false;
    }
    BeginShot(guy);
    return true;
}

State EnemyShoot::StateIdle() {
    // The first pass loads firstWaitTimeShot. Later ones load 0, which the first frame of
    // StateSeeGuy takes below zero, so the shot follows at once.
    currentShotTime = std::exchange(isFirstWaitSpent, true) ? 0 : firstWaitTimeShot;
    while (!IsRousedByGuy()) co_yield true;
    FollowDetectedGuy();
}

State EnemyShoot::StateSeeGuy() {
    // This reference is followed rather than guyOnDetectionArea, so leaving the area does not
    // shake the shooter off.
    const Ref<Guy> guy = TakeStoredGuy(SEEN_GUY);
    while (guy && !guy->isDie) {
        TurnToGuy(guy->Object());
        currentShotTime -= Time::Delta();
        // Returns at once because BeginShot has already requested StateShoot; running on to the
        // end would request StateWaitForGuy instead.
        if (currentShotTime < 0 && TryBeginShot(*guy)) co_return;
        co_yield true;
    }
    state.SetState(&EnemyShoot::StateWaitForGuy);
}

State EnemyShoot::StateShoot() {
    // This shot needs no target, so the one that BeginShot stored is dropped rather than left for
    // a later state.
    state.CleanStorage();
    Fire(nullptr);
    co_yield true;
    currentShotTime = ResetShootTime();
    state.SetState(&EnemyShoot::StateWaitForGuy);
}

State EnemyShoot::StateWaitForGuy() {
    while (!guyOnDetectionArea) {
        // The interval runs on with nobody in sight. A player who comes back 1 second into 2.5
        // still has 1.5 to wait; once it has run out, StateIdle answers the next sighting.
        currentShotTime -= Time::Delta();
        if (currentShotTime < 0) co_return state.SetState(&EnemyShoot::StateIdle);
        co_yield true;
    }
    FollowDetectedGuy();
}

VARNEL_REGISTER(EnemyShoot);

}  // namespace Varnel::Game
