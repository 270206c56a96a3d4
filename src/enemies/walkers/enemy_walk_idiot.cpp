/*
 * Runs a walker that stands until it detects a player, then runs and turns back at obstacles until
 * it dies. StIdle and StRun ask IsInterrupted at each step, which hands over to StFall in the air
 * or to StDestroy without energy. StFall uses isRunning to return to the right state after
 * landing.
 */
#include "enemies/walkers/enemy_walk_idiot.h"

namespace Varnel::Game {

void EnemyWalkIdiot::Describe(Type<EnemyWalkIdiot>& type) {
    type.Base<EnemyWalk>()
        .Setting("dontHitGuy", &EnemyWalkIdiot::dontHitGuy)
        .Setting("isDontMove", &EnemyWalkIdiot::isDontMove)
        .Setting("isRunnOpposite", &EnemyWalkIdiot::isRunnOpposite)
        .Readable("state", &EnemyWalkIdiot::state);
}

void EnemyWalkIdiot::OnCheck(Checker& checker) const {
    EnemyWalk::OnCheck(checker);
    ExpectClips(checker, {"idle", "walk", "fall"});
}

void EnemyWalkIdiot::OnEnable() {
    EnemyWalk::OnEnable();
    isRunning = false;
    state.Restart(&EnemyWalkIdiot::StIdle);
}

void EnemyWalkIdiot::OnPulled() {
    EnemyWalk::OnPulled();
    ShowRunEffect(false);
}

void EnemyWalkIdiot::DestroyMe() {
    if (hitMsg) hitMsg->Speed = Direction();
    EnemyWalk::DestroyMe();
}

Quat EnemyWalkIdiot::HitDirection() const {
    return changeZtoY ? SideRotation(-Direction().x) : EnemyWalk::HitDirection();
}

void EnemyWalkIdiot::ShowRunEffect(bool isShown) {
    if (const Ref<SceneObject> effect = Find("fx_run")) effect->SetActive(isShown);
}

bool EnemyWalkIdiot::IsInterrupted() {
    if (IsGrounded() && IsEnergy()) return false;
    // Being in the air comes first: a walker that has no energy and no ground goes to StFall,
    // which passes it on to StDestroy.
    state.SetState(IsGrounded() ? &EnemyWalkIdiot::StDestroy : &EnemyWalkIdiot::StFall);
    return true;
}

State EnemyWalkIdiot::StIdle() {
    SetAnimationIdle();
    while (!IsInterrupted()) {
        if (!isDontMove && guyOnDetectionArea) {
            const float toGuy = guyOnDetectionArea->Position().x - Position().x;
            // A player 3 units to the right gives 1, or -1 with isRunnOpposite. StRun does not
            // look at his side again.
            SetDirection({Sign(isRunnOpposite ? -toGuy : toGuy), 0, 0});
            isRunning = true;
            co_return state.SetState(&EnemyWalkIdiot::StRun);
        }
        speedMove = 0;
        co_yield true;
    }
}

State EnemyWalkIdiot::StRun() {
    ShowRunEffect(true);
    SetAnimationWalk();
    // Drawn once for each entry, so the pace is steady during a run but may differ after a fall.
    const float pace = randomMoveSpeed();
    while (!IsInterrupted()) {
        if (!dontHitGuy && isGuyInObstacleZone()) {
            HitGuy();
            // Hitting the player also ends the walker itself.
            co_return state.SetState(&EnemyWalkIdiot::StDestroy);
        }
        TurnAroundFromObstacle();
        speedMove = pace;
        co_yield true;
    }
}

State EnemyWalkIdiot::StFall() {
    SetAnimationFall();
    while (!IsGrounded()) {
        // Losing its energy in mid-air destroys it without waiting for the landing.
        if (!IsEnergy()) co_return state.SetState(&EnemyWalkIdiot::StDestroy);
        co_yield true;
    }
    state.SetState(isRunning ? &EnemyWalkIdiot::StRun : &EnemyWalkIdiot::StIdle);
}

State EnemyWalkIdiot::StDestroy() {
    DestroyMe();
    // Never returns, so the walker stays stopped and DestroyMe is not repeated by this state.
    for (;;) {
        speedMove = 0;
        co_yield true;
    }
}

VARNEL_REGISTER(EnemyWalkIdiot);

}  // namespace Varnel::Game
