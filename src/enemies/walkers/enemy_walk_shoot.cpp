/*
 * Runs a patrolling shooter as a state machine stepped once per frame: it idles and walks by
 * random deadlines, and goes to StShoot when the player is detected. The shot itself comes from
 * the animation: the clip calls EventShoot or EventShootName, ShootView picks the muzzles of the
 * facing side, and BulletShot pulls the bullets. EventEndShootAnim only raises a flag, which
 * StShoot reads on a later step to begin the reload. The states other than StFall and StDestroy
 * loop on IsInterrupted, so losing the ground or the last energy ends them first.
 */
#include "enemies/walkers/enemy_walk_shoot.h"

#include <algorithm>

#include "core/common/utils.h"
#include "core/pool/pool_manager.h"
#include "enemies/base/enemy_sound_fx.h"
#include "enemies/base/hostile_shot.h"
#include "weapons/bullets/bullet_base.h"

namespace Varnel::Game {
namespace {

struct Duration {
    float shortest;
    float longest;

    // Gives a moment on the game clock, not a length: with Now() at 100, IDLE_SECONDS yields a
    // value between 104 and 112. The states draw it once on entry and compare it with Now() on
    // each step.
    float End() const { return Time::Now() + Utils::RandomRange(shortest, longest); }
};

constexpr Duration IDLE_SECONDS{4, 12};
constexpr Duration WALK_SECONDS{3, 7};
constexpr Duration RELOAD_SECONDS{1, 2};

bool NameContains(const SceneObject& point, std::string_view text) {
    return point.Name().find(text) != std::string::npos;
}

// Takes the points by value, because the routine outlives the call that started it and needs its
// own list. A point may be gone once the wait is over, hence the test before it is hidden.
Routine HideAfter(std::vector<Ref<SceneObject>> points, float seconds) {
    co_await Wait(seconds);
    for (const Ref<SceneObject>& point : points) {
        if (point) point->SetActive(false);
    }
}

}  // namespace

void EnemyWalkShoot::Describe(Type<EnemyWalkShoot>& type) {
    type.Base<EnemyWalkAndAbove>()
        .Setting("bullet", &EnemyWalkShoot::bullet)
        .Setting("shootViewTime", &EnemyWalkShoot::shootViewTime)
        .Setting("isRotateShotPoint", &EnemyWalkShoot::isRotateShotPoint)
        .Readable("state", &EnemyWalkShoot::state)
        .Operation("EventShoot", &EnemyWalkShoot::EventShoot)
        .Operation("EventShootName", &EnemyWalkShoot::EventShootName)
        .Operation("EventEndShootAnim", &EnemyWalkShoot::EventEndShootAnim);
}

void EnemyWalkShoot::OnCheck(Checker& checker) const {
    EnemyWalkAndAbove::OnCheck(checker);
    PoolManager::Expect(checker, *this, bullet);
    // These must match the names that the SetAnimation methods play.
    ExpectClips(checker, {"idle", "walk", "fall", "shoot", "waitForShoot", "waitForGuy"});
}

void EnemyWalkShoot::OnCreate() {
    EnemyWalkAndAbove::OnCreate();
    soundFx = Get<EnemySoundFX>();
    const Ref<SceneObject> points = Find("shootPoints");
    if (!points) return;
    for (const Ref<SceneObject>& point : points->Children()) {
        // The test is case-sensitive and "left" is tried first, so a name holding both words
        // counts as left. A child with neither word never fires.
        if (NameContains(*point, "left")) {
            shootLeft.push_back(point);
        } else if (NameContains(*point, "right")) {
            shootRight.push_back(point);
        }
    }
}

void EnemyWalkShoot::OnFirstFrame() {
    EnemyWalkAndAbove::OnFirstFrame();
    state.Restart(&EnemyWalkShoot::StIdle);
}

void EnemyWalkShoot::OnPulled() {
    EnemyWalkAndAbove::OnPulled();
    // A name that matched no point would otherwise carry over into the next life and hold back its
    // volleys.
    shootName.reset();
    // At once, or the clip in which the last life ended could still fire.
    SetAnimationIdle();
    state.Restart(&EnemyWalkShoot::StIdle);
}

// The name tells what comes next: this is when idling ends and walking starts, so it draws from
// IDLE_SECONDS. RandomTimeToIdle mirrors it with the walking time.
float EnemyWalkShoot::RandomTimeToWalk() { return IDLE_SECONDS.End(); }

float EnemyWalkShoot::RandomTimeToIdle() { return WALK_SECONDS.End(); }

float EnemyWalkShoot::RandomWaitForShoot() { return RELOAD_SECONDS.End(); }

void EnemyWalkShoot::EventShoot() {
    ShootView();
    if (soundFx) soundFx->PlayFx(EnemySoundFX::SoundType::attack);
}

void EnemyWalkShoot::EventShootName(const std::string& name) {
    shootName = name;
    EventShoot();
}

void EnemyWalkShoot::ShootView() {
    // Any direction other than left uses the right-hand points. An empty list fires nothing,
    // though EventShoot still plays the sound.
    const Points& points = direction == SideDirect::left ? shootLeft : shootRight;
    if (shootName) {
        const auto named =
            std::ranges::find_if(points, [this](const auto& point) { return NameContains(*point, *shootName); });
        // BulletShot clears shootName, so a matched name serves for one shot and the next plain
        // EventShoot fires from the whole side again. Without a match the name is kept.
        if (named != points.end()) BulletShot(**named);
    } else {
        for (const Ref<SceneObject>& point : points) BulletShot(*point);
    }
    // Started on the pool manager and not on this enemy, so the hiding is not tied to the enemy's
    // own routines. It covers the whole side, even if only one named point fired.
    PoolManager::Instance()->Start(HideAfter(points, shootViewTime));
}

void EnemyWalkShoot::BulletShot(SceneObject& point) {
    shootName.reset();
    const Ref<SceneObject> copy = PullHostileShot(bullet, point.Position(), &Object());
    const Ref<BulletBase> shot = copy ? copy->Require<BulletBase>() : nullptr;
    // Without a bullet the point is not shown either.
    if (!shot) return;
    if (isRotateShotPoint) {
        shot->SetRotateToDirectionMove(point.Right());
    } else {
        shot->SetDirection(point.Right());
    }
    point.SetActive(true);
}

bool EnemyWalkShoot::IsInterrupted() {
    if (IsGrounded() && IsEnergy()) return false;
    // Being off the ground takes precedence over being out of energy: an enemy that dies in the
    // air goes to StFall, which sees that no energy is left and passes straight on to StDestroy.
    state.SetState(IsGrounded() ? &EnemyWalkShoot::StDestroy : &EnemyWalkShoot::StFall);
    return true;
}

State EnemyWalkShoot::StIdle() {
    SetAnimationIdle();
    const float end = RandomTimeToWalk();
    while (!IsInterrupted()) {
        if (Time::Now() > end) co_return state.SetState(&EnemyWalkShoot::StWalk);
        if (guyOnDetectionArea) co_return state.SetState(&EnemyWalkShoot::StShoot);
        speedMove = 0;
        co_yield true;
    }
}

State EnemyWalkShoot::StWalk() {
    SetAnimationWalk();
    const float end = RandomTimeToIdle();
    // Drawn once, so that the pace stays the same for the whole walk.
    const float pace = randomMoveSpeed();
    while (!IsInterrupted()) {
        if (Time::Now() > end) co_return state.SetState(&EnemyWalkShoot::StIdle);
        if (guyOnDetectionArea) co_return state.SetState(&EnemyWalkShoot::StShoot);
        TurnAroundFromObstacle();
        speedMove = pace;
        co_yield true;
    }
}

State EnemyWalkShoot::StFall() {
    SetAnimationFall();
    while (!IsGrounded() && IsEnergy()) co_yield true;
    // Landing leads to StIdle even without energy; the first IsInterrupted there then sends it to
    // StDestroy.
    state.SetState(IsGrounded() ? &EnemyWalkShoot::StIdle : &EnemyWalkShoot::StDestroy);
}

State EnemyWalkShoot::StShoot() {
    SetAnimationShoot();
    // Has to be cleared on entry, or the flag left by the previous clip would end this one on its
    // first step.
    isEndShootAnim = false;
    while (!IsInterrupted()) {
        // Losing sight of the player leaves the state before the clip has reported its end.
        if (!guyOnDetectionArea) co_return state.SetState(&EnemyWalkShoot::StWaitLittleForGuy);
        if (isEndShootAnim) co_return state.SetState(&EnemyWalkShoot::StWaitForShoot);
        DirectToGuy();
        speedMove = 0;
        co_yield true;
    }
}

State EnemyWalkShoot::StWaitForShoot() {
    SetAnimationWaitForShot();
    const float end = RandomWaitForShoot();
    while (!IsInterrupted()) {
        if (Time::Now() > end) {
            co_return state.SetState(guyOnDetectionArea ? &EnemyWalkShoot::StShoot
                                                        : &EnemyWalkShoot::StWaitLittleForGuy);
        }
        // Turns only when the player has got behind it, whereas StShoot calls DirectToGuy on every
        // step.
        if (!IsGuyInFront()) DirectToGuy();
        speedMove = 0;
        co_yield true;
    }
}

State EnemyWalkShoot::StWaitLittleForGuy() {
    SetAnimationWaitForGuy();
    const float end = Time::Now() + waitForTargetTime;
    while (!IsInterrupted()) {
        // The player is looked for only when the time is up, so one who returns early is still
        // shot at no sooner than waitForTargetTime after the wait began.
        if (Time::Now() > end) {
            co_return state.SetState(guyOnDetectionArea ? &EnemyWalkShoot::StShoot : &EnemyWalkShoot::StIdle);
        }
        speedMove = 0;
        co_yield true;
    }
}

State EnemyWalkShoot::StDestroy() { return Dead(); }

VARNEL_REGISTER(EnemyWalkShoot);

}  // namespace Varnel::Game
