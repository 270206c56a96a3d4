/*
 * Flies a rocket on the fixed physics step: OnStep sets the height from a sine wave, adds the
 * forward motion and then steps the states. StateIdle waits for a player, aims and starts the
 * smoke; StateMove sets the speed until an obstacle, a player or the end of liveTime stops it;
 * StDie removes the rocket and shows the blast. The smoke trail is a separate pooled object, which
 * is released on death and, at the latest, on the next enabling. OnEnable resets the whole flight
 * so that the object can be used again.
 */
#include "enemies/traps/enemy_rocketman.h"

#include <cmath>
#include <utility>

#include "core/common/layers.h"
#include "core/movers/fx_follow.h"
#include "platform/render/outline.h"
#include "platform/render/particle_system.h"

namespace Varnel::Game {
namespace {

constexpr float FULL_TURN = 360;
constexpr float SMOKE_FADE_SECONDS = 3;
constexpr float SMOKE_OUTLINE_RADIUS = 0.1f;

}  // namespace

void EnemyRocketman::Wave::Describe(Type<Wave>& type) {
    type.Setting("range", &Wave::range).Setting("speed", &Wave::speed);
}

void EnemyRocketman::Smoke::Describe(Type<Smoke>& type) {
    type.Setting("prefab", &Smoke::prefab).Setting("position", &Smoke::position);
}

void EnemyRocketman::Describe(Type<EnemyRocketman>& type) {
    type.Base<EnemyTargets>()
        .Setting("speed", &EnemyRocketman::speed)
        .Setting("wave", &EnemyRocketman::wave)
        .Setting("liveTime", &EnemyRocketman::liveTime)
        .Setting("smoke", &EnemyRocketman::smoke)
        .Readable("state", &EnemyRocketman::state);
}

void EnemyRocketman::OnCheck(Checker& checker) const {
    EnemyTargets::OnCheck(checker);
    PoolManager::Expect(checker, *this, smoke.prefab);
}

void EnemyRocketman::OnOutline(Outline& outline) const {
    EnemyTargets::OnOutline(outline);
    outline.Circle(Vec2(Position()) + smoke.position, SMOKE_OUTLINE_RADIUS, Colors::RED);
}

void EnemyRocketman::OnCreate() {
    EnemyTargets::OnCreate();
    sprite = Require("sprite");
    // A picture whose x scale is opposite in sign to the facing is left as authored.
    if (sprite && sprite->LocalScale().x * Direction().x >= 0) SetSpriteScale(Direction());
}

void EnemyRocketman::OnEnable() {
    EnemyTargets::OnEnable();
    // A flight that ended in a deactivation rather than a death still has its trail.
    DestroySmoke();
    startPositionY = Position().y;
    waveDegre = 0;
    speedMove = 0;
    // A player detected in an earlier life would otherwise launch the rocket at once.
    guyOnDetectionArea = nullptr;
    state.Restart(&EnemyRocketman::StateIdle);
}

void EnemyRocketman::OnFirstFrame() {
    EnemyTargets::OnFirstFrame();
    // Taken again so that a move made between the enabling and the first frame shifts the centre
    // of the wave too.
    startPositionY = Position().y;
}

void EnemyRocketman::OnStep() {
    // Wrapping keeps the angle small and the sine precise: 359 plus 3 becomes 2.
    waveDegre = std::fmod(waveDegre + Time::STEP * wave.speed, FULL_TURN);
    // The height is computed afresh from startPositionY, so rounding errors do not pile up. With a
    // range of 1, 90 degrees puts the rocket 1 unit above the start.
    Object().SetPosition2D({Position().x, startPositionY + wave.range * std::sin(waveDegre * RADIANS_PER_DEGREE)});
    // speedMove is 0 outside StateMove, which leaves just the bobbing. The states step afterwards,
    // so a speed set there takes effect on the next step.
    Object().Translate(Direction() * speedMove * Time::STEP);
    state.Step();
}

void EnemyRocketman::SetDirection(Vec3 value) {
    EnemyTargets::SetDirection(value);
    SetSpriteScale(value);
}

void EnemyRocketman::SetSpriteScale(Vec3 facing) {
    // Zero counts as right here, unlike in EnemyShoot.
    if (sprite) sprite->SetLocalScale(facing.x < 0 ? SPRITE_SCALE_LEFT : SPRITE_SCALE_RIGHT);
}

Ref<SceneObject> EnemyRocketman::groundOrUnitsInObstacleZone() const {
    const Ref<Collider> obstacle = OverlapObstacleZone(LayersManager::LAYER_MASK_WALKABLE);
    // A trigger does not stop the flight.
    return obstacle && !obstacle->IsTrigger() ? &obstacle->Object() : nullptr;
}

void EnemyRocketman::AddSmoke() {
    if (!smoke.prefab) return;
    const Vec3 offset{smoke.position, 0};
    const Ref<SceneObject> trail = PoolManager::Instance()->Pull(smoke.prefab, Position() + offset);
    if (!trail) return;
    currentSmoke = PoolLease(trail);
    if (const Ref<FxFollow> follow = trail->Require<FxFollow>()) {
        // Set at every pull, because a pooled trail may have followed another object before.
        follow->someObject = &Object();
        follow->offsetPosition = offset;
    }
    if (const Ref<ParticleSystem> particles = trail->Get<ParticleSystem>()) {
        // Particles left from an earlier use would otherwise show at their old places.
        particles->Clear();
        particles->SetEmitting(true);
    }
}

void EnemyRocketman::DestroySmoke() {
    // The lease is emptied before anything else, so a second call finds no trail and cannot return
    // it twice.
    const Ref<SceneObject> trail = std::exchange(currentSmoke, {}).Get();
    if (!trail) return;
    if (const Ref<ParticleSystem> particles = trail->Get<ParticleSystem>()) particles->SetEmitting(false);
    // Emission has stopped, but the trail stays out long enough for the particles already in the
    // air to fade.
    PoolManager::Instance()->PushAfter(trail, SMOKE_FADE_SECONDS);
}

void EnemyRocketman::DestroyMe() {
    DestroySmoke();
    // Out of play first, so that its own blast cannot kill it again.
    SetEnabledAllCollisions(false);
    Object().SetActive(false);
    ShowDie({diePrefabNormal, Position(), NO_ROTATION, timeDie, HitMessage{.Speed = Direction()}});
}

State EnemyRocketman::StateIdle() {
    // Refilled here, so waiting costs no flight time.
    currentLiveTime = liveTime;
    while (!guyOnDetectionArea) co_yield true;
    state.SetState(&EnemyRocketman::StateMove);
    DirectToGuy();
    AddSmoke();
}

State EnemyRocketman::StateMove() {
    while (!groundOrUnitsInObstacleZone() && !isGuyInObstacleZone()) {
        // With a liveTime of 2 and a speed of 3 the rocket gets about 6 units far before it
        // bursts.
        currentLiveTime -= Time::STEP;
        if (currentLiveTime < 0) break;
        speedMove = speed;
        co_yield true;
    }
    state.SetState(&EnemyRocketman::StDie);
}

State EnemyRocketman::StDie() {
    speedMove = 0;
    DestroyMe();
    // The state never ends, so DestroyMe is not requested again from here; OnEnable's restart
    // leads out of it.
    for (;;) co_yield true;
}

VARNEL_REGISTER(EnemyRocketman);

}  // namespace Varnel::Game
