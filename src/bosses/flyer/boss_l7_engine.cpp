/*
 * Works out a vertical displacement for each physics step and leaves it in rise, which the machine
 * picks up through offsetMove. While enabledEngine is set the states run in a ring: climb, slow
 * near the top, hang, fall, climb again. Clearing the flag leads out of the ring through
 * StStopMove to StWait. backupSpeedRaise carries a speed between states, and the heights are
 * measured on the machine that rise moves.
 */
#include "bosses/flyer/boss_l7_engine.h"

#include "core/units/unit_base.h"
#include "platform/animation/animator.h"
#include "weapons/lasers/gun_enemy_laser.h"

namespace Varnel::Game {
namespace {

constexpr std::string_view HIDE = "hide", HIDDEN_STATE = "engine_off";
/// The share of its full speed that a climb or fall lacks at its start.
constexpr float LACK_AT_START = 0.998f;
// A speed per second, whereas STOPPED_BELOW_RISE is compared with the displacement of a single
// step.
constexpr float TOP_REACHED_BELOW_SPEED = 0.05f;
constexpr float STOP_MOVE_SLOW_RATIO = 0.985f;
constexpr float STOPPED_BELOW_RISE = 0.01f;

}  // namespace

VARNEL_REGISTER(BossL7Engine);

void BossL7Engine::Describe(Type<BossL7Engine>& type) {
    type.Readable("state", &BossL7Engine::states)
        .Readable("lockExhaust", &BossL7Engine::lockExhaust)
        .Readable("isLaserActive", &BossL7Engine::isLaserActive);
}

void BossL7Engine::OnCheck(Checker& checker) const {
    if (const auto animator = Require<Animator>("exhaust")) animator->Expect(checker, {HIDE}, {HIDDEN_STATE});
}

void BossL7Engine::OnCreate() {
    machine = Require<BossL7Machine>("../..");
    exhaust = Require<UnitBase>("exhaust");
    exhaustAnim = Require<Animator>("exhaust");
    laser = Require<GunEnemyLaser>("units/laser");
}

void BossL7Engine::OnFirstFrame() {
    if (!machine || !exhaust) return;
    exhaust->evtDestroyUnit.Add(this, &BossL7Engine::OnDestroyExhaust);
    states.Restart(&BossL7Engine::StWait);
}

// Reads the animator's current state and not the flag, so it can lag behind SetLockExhaust.
bool BossL7Engine::lockExhaust() const { return exhaustAnim->IsInState(HIDDEN_STATE); }
void BossL7Engine::SetLockExhaust(bool isLocked) { exhaustAnim->SetBool(HIDE, isLocked); }
void BossL7Engine::OnExhausResurrection() { exhaust->OnResurrection(); }
bool BossL7Engine::isLaserActive() const { return laser->alwaysShoot; }
void BossL7Engine::SetLaserActive(bool isActive) { laser->alwaysShoot = isActive; }

State BossL7Engine::StWait() {
    rise = 0;
    while (!enabledEngine) co_yield true;
    states.SetState(&BossL7Engine::StRaiseEngine);
}

State BossL7Engine::StRaiseEngine() {
    const L7::RaiseMove& raise = machine->raiseMove;
    const auto isAboveStopLine = [this] { return Height() > machine->freeMoveZone.yPositionUpStopRaise; };
    float speedUp = raise.riseUpSpeed * LACK_AT_START;
    SetLaserActive(true);
    while (!isAboveStopLine() && enabledEngine) {
        // speedUp is the part of the full speed still lacking, and it is scaled by gravityScale
        // each step. With riseUpSpeed 10 and gravityScale 0.9 it goes from 9.98 to 8.982, so the
        // first step climbs at 1.018 a second.
        speedUp *= raise.gravityScale;
        rise = (raise.riseUpSpeed - speedUp) * Time::STEP;
        co_yield true;
    }
    // The speed left by the state before is taken off, so a climb that follows a fall enters the
    // slowing with less.
    if (isAboveStopLine()) backupSpeedRaise = raise.riseUpSpeed - speedUp - backupSpeedRaise;
    states.SetState(isAboveStopLine() ? &BossL7Engine::StRaiseStop : &BossL7Engine::StStopMove);
    SetLaserActive(false);
    hasClimbed = true;
}

State BossL7Engine::StRaiseStop() {
    const float top = machine->freeMoveZone.size.y / 2;
    const float slowingHeight = top - machine->freeMoveZone.yPositionUpStopRaise;
    const float saveSpeed = backupSpeedRaise;
    while (true) {
        // Speed falls with the distance left: with the top at 3 and the stop line at 1, height 2
        // gives half of saveSpeed. The top itself would only be approached, so a small speed
        // counts as arrival. A zone with no slowing height gives 0 and moves on at once.
        backupSpeedRaise = slowingHeight > 0 ? Lerp(0, saveSpeed, std::abs(Height() - top) / slowingHeight) : 0;
        rise = backupSpeedRaise * Time::STEP;
        if (backupSpeedRaise < TOP_REACHED_BELOW_SPEED) co_return states.SetState(&BossL7Engine::StRaiseStayTop);
        if (!enabledEngine) co_return states.SetState(&BossL7Engine::StStopMove);
        co_yield true;
    }
}

State BossL7Engine::StRaiseStayTop() {
    const float endTime = Time::Now() + machine->raiseMove.timeToStayTop;
    while (Time::Now() <= endTime) {
        if (!enabledEngine) co_return states.SetState(&BossL7Engine::StStopMove);
        co_yield true;
    }
    states.SetState(&BossL7Engine::StRaiseIdle);
}

State BossL7Engine::StRaiseIdle() {
    const L7::RaiseMove& raise = machine->raiseMove;
    float currentSpeedRaiseUp = raise.gravitySpeddMax * LACK_AT_START;
    while (Height() >= machine->freeMoveZone.yPositionActivateRaise) {
        if (!enabledEngine) co_return states.SetState(&BossL7Engine::StStopMove);
        currentSpeedRaiseUp *= raise.gravityScale;
        rise = -(raise.gravitySpeddMax - currentSpeedRaiseUp) * Time::STEP;
        co_yield true;
    }
    backupSpeedRaise = raise.gravitySpeddMax - currentSpeedRaiseUp;
    states.SetState(&BossL7Engine::StRaiseEngine);
}

// Works on the displacement of one step: 0.04 needs 92 steps to sink to 0.01. enabledEngine is not
// looked at here, so switching on again takes effect only once StWait is reached.
State BossL7Engine::StStopMove() {
    do {
        rise *= STOP_MOVE_SLOW_RATIO;
        co_yield true;
    } while (rise > STOPPED_BELOW_RISE);
    states.SetState(&BossL7Engine::StWait);
}

}  // namespace Varnel::Game
