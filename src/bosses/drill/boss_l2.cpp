/*
 * The boss is a state machine of coroutines that yield once a frame while they wait for an
 * arrival, a time or a marker. It patrols between two points until a lost drill makes it charge;
 * then it attacks the wall and returns to the patrol, or goes mad if all drills are gone. The mad
 * races go from side to side until the back engine's marker leads to the final explosion. SetState
 * only names the successor: a state still runs to its own end, where it switches off what it
 * switched on.
 */
#include "bosses/drill/boss_l2.h"

#include "bosses/drill/boss_l2_main.h"
#include "bosses/drill/boss_l2_track.h"
#include "core/common/utils.h"
#include "core/pool/pool_manager.h"
#include "platform/scene/checker.h"

namespace Varnel::Game {
namespace {

/// In units a second: a charge's tracks lock below the first speed, and it is over at the second.
constexpr float CHARGE_SKID_SPEED = 1.5f;
constexpr float CHARGE_END_SPEED = 0.25f;

constexpr std::string_view INCOMPLETE_ARENA = "the drilling machine lacks one of its arena's points or objects";

}  // namespace

void BossL2::Describe(Type<BossL2>& type) {
    type.Setting("normalAttack", &BossL2::normalAttack)
        .Setting("wallAttack", &BossL2::wallAttack)
        .Setting("chargeAttack", &BossL2::chargeAttack)
        .Setting("madnessAttack", &BossL2::madnessAttack)
        .Setting("destroyUnit", &BossL2::destroyUnit)
        .Readable("state", &BossL2::state);
}

void BossL2::OnCheck(Checker& checker) const {
    PoolManager::Expect(checker, *this, destroyUnit.unit);
    if (!HasArena()) checker.Fail(*this, INCOMPLETE_ARENA);
}

void BossL2::OnFirstFrame() {
    track = Require<BossL2Track>("track");
    main = Require<BossL2Main>("main");
    // The states use the arena's points, `track` and `main` without testing them, so the machine
    // is started only when all of them are there.
    if (!HasArena()) {
        Log::Error("{}: {}", Object().Path(), INCOMPLETE_ARENA);
    } else if (track && main) {
        state.Restart(&BossL2::StWait);
    }
}

bool BossL2::HasArena() const {
    return normalAttack.waitForActiveUnit && normalAttack.firstPoint && normalAttack.secondPoint &&
           wallAttack.hitPoint && wallAttack.dropRockActive && wallAttack.outDropRockActive &&
           madnessAttack.pointRight && madnessAttack.pointLeft && destroyUnit.pointDestroyPlace;
}

void BossL2::DriveTo(const SceneObject& point, float speed, float speedMultiplier) {
    track->Movement(speed, point.Position(), speedMultiplier);
}

// Returns whether the change was made, so that callers can chain exits with || or && and only the
// first one due takes effect.
bool BossL2::TryLeave(bool isDue, States::StateMethod next) {
    if (isDue) state.SetState(next);
    return isDue;
}

// The entrance and the patrol

State BossL2::StWait() {
    while (!normalAttack.waitForActiveUnit->IsActiveSelf()) co_yield true;
    state.SetState(&BossL2::StGoToStart);
}

State BossL2::StGoToStart() {
    DriveTo(*normalAttack.firstPoint, normalAttack.firstSpeed);
    track->SetAnimTrack(true);
    main->OnShowExhaustFire(madnessAttack.timeShowExhaustFire);
    main->OnAnimMadnessLeft();
    while (!track->HasArrived() && !state.GetMarkerBoolAndClean(MSG_DRILL_DESTROY)) co_yield true;

    // The marker was cleaned by the read that ended the loop, so arrival is what tells the two
    // exits apart. On arrival the marker is not read at all, and a drill lost in that frame is
    // left for StNormalIdle to answer.
    state.SetState(track->HasArrived() ? &BossL2::StNormalIdle : &BossL2::StDestroyDrill);
    main->OnAnimMadnessWait();
    track->SetAnimTrack(false);
    // The successor is already chosen, but it begins only after this wait.
    const float endTime = Time::Now() + normalAttack.timeFirstWait;
    while (Time::Now() < endTime) co_yield true;
}

State BossL2::StNormalIdle() {
    main->OnTryShowDropColum();
    const float endTime = TimeOfWait();
    // The patrol alternates: a run to the first point leaves `lastDirection` at 1, so the next one
    // goes to the second.
    const auto nextRun = lastDirection < 0 ? &BossL2::StGoFirstTarget : &BossL2::StGoSecondTarget;
    // The markers are looked at before the first yield, so a drill lost at the end of a run starts
    // the charge without an idle frame.
    while (!TryCharge()) {
        co_yield true;
        if (TryLeave(Time::Now() >= endTime, nextRun)) break;
    }
}

State BossL2::StGoFirstTarget() {
    BeginPatrolRun(1, *normalAttack.firstPoint);
    while (!TryEndPatrolRun()) co_yield true;
}

State BossL2::StGoSecondTarget() {
    BeginPatrolRun(-1, *normalAttack.secondPoint);
    while (!TryEndPatrolRun()) co_yield true;
}

float BossL2::TimeOfWait() const {
    const float spread = normalAttack.timeWaitWhenGoOffset;
    // The spread is a fraction of the wait: 4 seconds with a spread of 0.25 gives 3 to 5.
    return Time::Now() + normalAttack.timeWaitWhenGo * (1 + Utils::RandomRange(-spread, spread));
}

void BossL2::BeginPatrolRun(int direction, const SceneObject& point) {
    lastDirection = direction;
    DriveTo(point, normalAttack.speed);
    track->moveDistance *= BossL2Track::RandomDystance(BossL2Track::RANDOM_DISCANCE);
    track->SetAnimMoveNormal(true);
}

bool BossL2::TryEndPatrolRun() {
    // Arrival is asked first. When it is due, TryCharge is not called and a pending marker stays
    // set for StNormalIdle.
    if (!TryLeave(track->HasArrived(), &BossL2::StNormalIdle) && !TryCharge()) return false;
    track->SetAnimMoveNormal(false);
    return true;
}

// The answer to a lost drill

bool BossL2::TryCharge() {
    // The marker of a single drill is used up here, but that of all drills is only looked at,
    // because StCharge still needs it to choose between madness and the wall.
    return TryLeave(state.GetMarkerBoolAndClean(MSG_DRILL_DESTROY) || state.GetMarkerBool(MSG_ALL_DRILL_DESTROY),
                    &BossL2::StCharge);
}

State BossL2::StCharge() {
    // The charge is aimed at the first point, but it ends by the speed of the tracks and not by
    // arrival.
    DriveTo(*normalAttack.firstPoint, chargeAttack.speed, chargeAttack.speedMultiplied);
    track->SetAnimTrack(true);
    track->stopTrackSpeed = CHARGE_SKID_SPEED;
    main->OnAnimCharge(true);
    while (Length(track->move) > CHARGE_END_SPEED) co_yield true;

    // This read cleans the marker, so the loss of all drills leads to madness once.
    state.SetState(state.GetMarkerBoolAndClean(MSG_ALL_DRILL_DESTROY) ? &BossL2::StMadness : &BossL2::StDestroyDrill);
    main->OnAnimCharge(false);
    track->SetAnimTrack(false);
    // A charge that had no way to go has not used its limit up, which would lock the tracks during the next run.
    track->stopTrackSpeed = BossL2Track::NO_STOP_SPEED;
    track->OnAnimEnable();
}

State BossL2::StDestroyDrill() {
    co_yield true;
    state.SetState(&BossL2::StHitWall);
}

State BossL2::StHitWall() {
    DriveTo(*wallAttack.hitPoint, wallAttack.speed);
    track->SetAnimMoveNormal(true);
    track->SetIsVisibleChargeFx(true);
    while (!track->HasArrived()) co_yield true;

    state.SetState(&BossL2::StStayInWall);
    track->SetIsVisibleChargeFx(false);
    track->SetAnimMoveNormal(false);
}

State BossL2::StStayInWall() {
    wallAttack.dropRockActive->SetActive(true);
    main->OnAnimDrill(true);
    track->OnAnimDrill(true);
    const float endTime = Time::Now() + wallAttack.timeStayInWall;
    // The body runs before the test, so the rocks and the drilling last at least one frame even
    // with a time of 0.
    do {
        co_yield true;
    } while (Time::Now() < endTime);

    track->OnAnimDrill(false);
    main->OnAnimDrill(false);
    wallAttack.dropRockActive->SetActive(false);
    state.SetState(&BossL2::StOutWall);
}

State BossL2::StOutWall() {
    DriveTo(*normalAttack.firstPoint, normalAttack.speed);
    track->SetAnimMoveNormal(true);
    // The routine runs beside the drive and keeps its own time, whenever the boss arrives.
    Start(ShowOutDropRockActive());
    while (!track->HasArrived()) co_yield true;

    // MSG_ALL_DRILL_DESTROY is not cleaned here. If the last drill went during the wall attack,
    // StNormalIdle charges at once and StCharge then goes on to madness.
    state.SetState(&BossL2::StNormalIdle);
    track->SetAnimMoveNormal(false);
    // Drills lost since the charge began earn no second attack.
    state.CleanUnitMarker(MSG_DRILL_DESTROY);
}

Routine BossL2::ShowOutDropRockActive() {
    return Drill::ShowFor(wallAttack.outDropRockActive, wallAttack.timeOutDropRockActive);
}

// The mad races

State BossL2::StMadness() {
    main->OnHideDrill();
    const float endTime = Time::Now() + madnessAttack.timeOnMadnesWait;
    do {
        co_yield true;
    } while (Time::Now() < endTime);
    state.SetState(&BossL2::StMadnessGoRight);
}

State BossL2::StMadnessGoRight() {
    DriveTo(*madnessAttack.pointRight, madnessAttack.speedRight);
    track->SetAnimTrack(true);
    main->OnAnimMadnessRight();
    while (!TryEndRace(&BossL2::StMadnessWaitInRight)) co_yield true;
    // This follows either end of the race, whether by arrival or by a breakdown on the way.
    main->OnShowEngine();
}

State BossL2::StMadnessWaitInRight() {
    Start(ShowPointShake(madnessAttack.pointShakeRight));
    const float endTime = Time::Now() + madnessAttack.timeWaitHitSide;
    // A breakdown is looked for before the first yield, which catches a marker set in the frame of
    // arrival.
    while (!TryBreakDown()) {
        co_yield true;
        if (TryLeave(Time::Now() >= endTime, &BossL2::StMadnessGoLeft)) break;
    }
}

State BossL2::StMadnessGoLeft() {
    DriveTo(*madnessAttack.pointLeft, madnessAttack.speed);
    track->SetAnimTrack(true);
    main->OnShowExhaustFire(madnessAttack.timeShowExhaustFire);
    main->OnAnimMadnessLeft();
    track->SetIsVisibleChargeFx(true);
    while (!TryEndRace(&BossL2::StMadnessWaitInLeft)) co_yield true;
    track->SetIsVisibleChargeFx(false);
}

State BossL2::StMadnessWaitInLeft() {
    Start(ShowPointShake(madnessAttack.pointShakeLeft));
    const float endTime = Time::Now() + madnessAttack.timeWaitHitSide;
    while (!TryBreakDown()) {
        co_yield true;
        if (TryLeave(Time::Now() >= endTime, &BossL2::StMadnessGoRight)) break;
    }
}

bool BossL2::TryEndRace(States::StateMethod wait) {
    // Arrival wins over a breakdown in the same frame; the marker is then left for the waiting
    // state. Both exits stop the race's animation.
    if (!TryLeave(track->HasArrived(), wait) && !TryBreakDown()) return false;
    main->OnAnimMadnessWait();
    track->SetAnimTrack(false);
    return true;
}

Routine BossL2::ShowPointShake(Ref<SceneObject> pointShake) {
    return Drill::ShowFor(pointShake, madnessAttack.timeShowPointShake);
}

// The end

bool BossL2::TryBreakDown() {
    // Both races and both waits ask this, and it is the only way out of their round.
    return TryLeave(state.GetMarkerBoolAndClean(MSG_BACK_ENGINE_DESTROY), &BossL2::StMadnessGoDestroyPlace);
}

State BossL2::StMadnessGoDestroyPlace() {
    DriveTo(*destroyUnit.pointDestroyPlace, destroyUnit.speed);
    track->SetAnimMoveNormal(true);
    while (!track->HasArrived()) co_yield true;

    state.SetState(&BossL2::StMadnessDestroy);
    track->SetAnimMoveNormal(false);
}

State BossL2::StMadnessDestroy() {
    const float endTime = Time::Now() + destroyUnit.timeWitForExplo;
    do {
        co_yield true;
    } while (Time::Now() < endTime);

    // Only the children are hidden. The boss's own object stays active, since this state and the
    // routine started next belong to it.
    for (const Ref<SceneObject>& child : Object().Children()) child->SetActive(false);
    Start(ShowDestroy());
    while (true) co_yield true;
}

Routine BossL2::ShowDestroy() {
    // The effect is placed in the plane, at depth 0, whatever the boss's own depth is.
    const Vec3 place(Vec2(Position()) + destroyUnit.offsetPosition, 0);
    // The lease lives in the coroutine across the wait, so the same effect that was pulled is
    // given back after `timeShow`.
    const PoolLease effect(PoolManager::Instance()->Pull(destroyUnit.unit, place));
    co_await Wait(destroyUnit.timeShow);
    effect.Push();
}

VARNEL_REGISTER(BossL2);

}  // namespace Varnel::Game
