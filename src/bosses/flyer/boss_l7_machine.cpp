/*
 * Drives the fight as one state machine: wait, start up, fly with the turrets, then wander between
 * attacks. In a physics step the running state leaves its displacement in offsetMove, and OnStep
 * adds the engine's share and moves the object once. The engine reports a lost exhaust through
 * msgExhaustDestroy, which sends the machine to the bottom. There, losing both holders ends the
 * fight, and otherwise the exhaust is revived and the wandering resumes.
 */
#include "bosses/flyer/boss_l7_machine.h"

#include "bosses/flyer/boss_l7_engine.h"
#include "bosses/flyer/boss_l7_guns_manager.h"
#include "core/common/utils.h"
#include "core/pool/pool_manager.h"
#include "enemies/traps/enemy_static.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/render/outline.h"

namespace Varnel::Game {
namespace {

constexpr std::string_view BOSS_ACTIVE = "bossActive", OPEN = "open", CLOSED_STATE = "downpart_closed";
constexpr float BORDER_TURN_DEGREES = 30;

}  // namespace

VARNEL_REGISTER(BossL7Holders);
VARNEL_REGISTER(BossL7Machine);

void BossL7Holders::OnCreate() {
    holdLeft = Require<EnemySimpleBox>("holderL");
    holdRight = Require<EnemySimpleBox>("holderR");
}

bool BossL7Holders::isDestroyAll() const { return IsDown(holdLeft) && IsDown(holdRight); }
bool BossL7Holders::isDestroyOne() const { return IsDown(holdLeft) || IsDown(holdRight); }

// Both holders share hasReportedLoss, so the error is logged once however often the states ask.
bool BossL7Holders::IsDown(const Ref<EnemySimpleBox>& holder) const {
    if (holder) return !holder->IsEnergy();
    // Destroyed outright, or never there: it holds nothing up, and the fight can still be won.
    if (!std::exchange(hasReportedLoss, true)) {
        Log::Error("{}: a holder is missing, and counts as destroyed", Object().Path());
    }
    return true;
}

void BossL7Machine::Describe(Type<BossL7Machine>& type) {
    type.Setting("bossActivator", &BossL7Machine::bossActivator)
        .Setting("destroyPrefab", &BossL7Machine::destroyPrefab)
        .Setting("angleMoveMax", &BossL7Machine::angleMoveMax)
        .Setting("angleTurrentMoveMax", &BossL7Machine::angleTurrentMoveMax)
        .Setting("freeMoveZone", &BossL7Machine::freeMoveZone)
        .Setting("raiseMove", &BossL7Machine::raiseMove)
        .Setting("randomSmoothMove", &BossL7Machine::randomSmoothMove)
        .Setting("exhaust", &BossL7Machine::exhaust)
        .Setting("attack", &BossL7Machine::attack)
        .Readable("state", &BossL7Machine::states);
}

void BossL7Machine::OnCheck(Checker& checker) const {
    if (const auto down = Require<Animator>("down")) {
        down->Expect(checker, {BOSS_ACTIVE, OPEN}, {"downpart_start", CLOSED_STATE});
    }
    PoolManager::ExpectPullsOf(checker, *this, destroyPrefab);
}

// The wandering area is drawn from the parent's position, the origin that StRandomMove gives to
// Wander, and the other marks from the zone's centre.
void BossL7Machine::OnOutline(Outline& outline) const {
    const Vec2 center = ZoneCenter();
    const auto line = [&](Vec2 from, Vec2 to, Color color) { outline.Line(center + from, center + to, color); };
    const auto level = [&](float y, Color color) {
        line({-freeMoveZone.size.x / 2, y}, {freeMoveZone.size.x / 2, y}, color);
    };
    level(freeMoveZone.yPositionActivateRaise, Colors::BLUE);
    level(freeMoveZone.yPositionUpStopRaise, Colors::YELLOW);
    level(exhaust.oyPosition, Colors::CYAN);
    line(attack.laser.positionLineA, attack.laser.positionLineB, Colors::WHITE);
    line(attack.energyBalls.positionA, attack.energyBalls.positionB, Colors::GREEN);
    line({attack.liftUp.xFrom, attack.liftUp.oYPosition}, {attack.liftUp.xTo, attack.liftUp.oYPosition}, Colors::WHITE);
    outline.Box(center, freeMoveZone.size, Colors::RED);
    outline.Box(center + attack.laserShock.zone.Min(), attack.laserShock.zone.Size(), Colors::MAGENTA);
    outline.Box(ParentPosition() + randomSmoothMove.area.Min(), randomSmoothMove.area.Size(), Colors::YELLOW);
}

void BossL7Machine::OnFirstFrame() {
    guns = Require<BossL7GunsManager>("down/guns");
    engine = Require<BossL7Engine>("down/engine");
    animDown = Require<Animator>("down");
    holders = Require<BossL7Holders>("down/holders");
    // OnStep uses the engine without a test, so a missing part switches the component off before
    // any state starts.
    if (!guns || !engine || !animDown || !holders) return SetEnabled(false);

    states.Restart(&BossL7Machine::StWaitForActive);
    // Seeds the lean, which is taken from the change in x since the last step; otherwise the first
    // step would measure from the origin.
    lastSpeed = Position();
    guns->evtTripleCannonEnd.Add(this, [this] { msgCannonAttack = false; });
}

void BossL7Machine::OnStep() {
    states.Step();
    // Taking offsetMove leaves 0 behind, so a state that sets none in a step adds nothing to the
    // engine's share.
    Object().Move(engine->offsetMove() + std::exchange(offsetMove, Vec2(0)));

    const float sway = states == &BossL7Machine::StTurrentFreeMove ? angleTurrentMoveMax
                       : states == &BossL7Machine::StRandomMove    ? angleMoveMax
                                                                   : 0;
    tilt = LeanInto(Position().x - lastSpeed.x, sway, tilt, currentAngleMove);
    Object().SetRotation(RotationZ(tilt));
    lastSpeed = Position();
}

Vec2 BossL7Machine::ParentPosition() const {
    const Ref<SceneObject> parent = Object().Parent();
    return parent ? Vec2(parent->Position()) : Vec2(0);
}

// A point in time and not a duration: at 20 seconds, with limits 3 and 6, it lies between 23 and
// 26.
float BossL7Machine::randomTimeAttack() const {
    return Time::Now() + Utils::RandomRange(randomSmoothMove.timeMoveMin, randomSmoothMove.timeMoveMax);
}

void BossL7Machine::ResumeFlight() {
    states.SetState(msgExhaustDestroy ? &BossL7Machine::StExhaustMovePosition : &BossL7Machine::StRandomMove);
}

// With no activator set, this waits for ever.
State BossL7Machine::StWaitForActive() {
    engine->SetLockExhaust(true);
    while (!bossActivator || !bossActivator->IsActiveSelf()) co_yield true;
    states.SetState(&BossL7Machine::StClosedPartDown);
}

State BossL7Machine::StClosedPartDown() {
    engine->SetLockExhaust(false);
    animDown->SetBool(BOSS_ACTIVE, true);
    do co_yield true;
    while (!animDown->IsInState(CLOSED_STATE));
    states.SetState(&BossL7Machine::StFirstStartMove);
}

State BossL7Machine::StFirstStartMove() {
    engine->enabledEngine = true;
    do co_yield true;
    while (!engine->isFirstMove());
    states.SetState(&BossL7Machine::StTurrentFreeMove);
}

State BossL7Machine::StTurrentFreeMove() {
    L7::FreeRun run(freeMoveZone, ZoneCenter().x);
    guns->OnShowTurrent();
    while (!guns->isTurrentDestroy() && !msgExhaustDestroy) {
        offsetMove = run.MoveZoneFreeDx(Position());
        co_yield true;
    }
    // From here the states steer the height themselves; the engine may still need some steps to
    // slow down.
    engine->enabledEngine = false;
    offsetMove = run.Coast();
    co_yield true;
    ResumeFlight();
}

State BossL7Machine::StRandomMove() {
    Wander wander(randomSmoothMove, ParentPosition(), BORDER_TURN_DEGREES);
    const float cannonFrom = Time::Now() + attack.tripleCannon.timeFrom;
    // timeTo counts from cannonFrom and not from the start: entered at 10 with timeFrom 2 and
    // timeTo 5, the cannon may show between 12 and 17.
    const float cannonTo = cannonFrom + attack.tripleCannon.timeTo;
    float attackTime = randomTimeAttack();
    engine->SetLockExhaust(false);

    while (!msgExhaustDestroy) {
        // True means that an attack state has been requested, so the loop ends without requesting
        // another. Choosing the triple cannon keeps the loop going, and msgCannonAttack then holds
        // back further choices until the bay has put it away.
        if (!msgCannonAttack && Time::Now() > attackTime && RandomSelectAttack()) break;
        offsetMove = wander.Step(Position());
        guns->showTriplecannon = msgCannonAttack && Time::Now() > cannonFrom && Time::Now() < cannonTo;
        if (guns->showTriplecannon) attackTime = randomTimeAttack();
        co_yield true;
    }
    if (msgExhaustDestroy) states.SetState(&BossL7Machine::StExhaustMovePosition);
    // Also runs after an attack was chosen, since SetState lets the rest of the body finish.
    engine->SetLockExhaust(true);
}

State BossL7Machine::StExhaustMovePosition() {
    // With the zone's own x at 0 this lies straight below: parent at 100 and machine at 104 give
    // 104. The loop ends on height alone.
    const Vec2 bottom = ZoneCenter() + Vec2(Position().x - ParentPosition().x, exhaust.oyPosition);
    L7::Approach descent(bottom, exhaust.speedMove, L7::Approach::Slowing::never);
    animDown->SetBool(OPEN, true);
    while (Position().y > bottom.y) {
        offsetMove = descent.Step(Position());
        co_yield true;
    }
    states.SetState(&BossL7Machine::StExhaustWaitBottom);
}

State BossL7Machine::StExhaustWaitBottom() {
    const float endTime = Time::Now() + exhaust.waitBottomTime;
    // The holders are tested before the clock, so even a wait of 0 seconds gives them one look.
    do {
        if (holders->isDestroyAll()) co_return states.SetState(&BossL7Machine::StDestroyBoss);
        co_yield true;
    } while (Time::Now() < endTime);
    states.SetState(&BossL7Machine::StExhaustActiveAgain);
}

State BossL7Machine::StExhaustActiveAgain() {
    // The exhaust is revived first, because SetLockExhaust has no effect on a destroyed one.
    // OnRestartFirstMove makes StExhaustEnableEngine wait for a new climb, and if
    // msgExhaustDestroy stayed set, the random move would end at once.
    engine->OnExhausResurrection();
    engine->OnRestartFirstMove();
    msgExhaustDestroy = false;
    animDown->SetBool(OPEN, false);
    engine->SetLockExhaust(false);

    const float endTime = Time::Now() + exhaust.waitActiveTime;
    do {
        if (holders->isDestroyAll()) co_return states.SetState(&BossL7Machine::StDestroyBoss);
        co_yield true;
    } while (Time::Now() < endTime);
    states.SetState(&BossL7Machine::StExhaustEnableEngine);
}

// Runs the engine for a single climb to get off the bottom; StRandomMove then steers without it.
State BossL7Machine::StExhaustEnableEngine() {
    engine->enabledEngine = true;
    do co_yield true;
    while (!engine->isFirstMove());
    engine->enabledEngine = false;
    states.SetState(&BossL7Machine::StRandomMove);
}

// The endless wait keeps the state from ending, so destroyPrefab is created once, in the machine's
// last place and tilt.
State BossL7Machine::StDestroyBoss() {
    Scene::Instantiate(destroyPrefab, Position(), Object().Rotation());
    Object().SetActive(false);
    while (true) co_yield true;
}

}  // namespace Varnel::Game
