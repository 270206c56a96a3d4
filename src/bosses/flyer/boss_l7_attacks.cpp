/*
 * Chooses the machine's next attack and runs four of them as chains of states. Each chain flies to
 * a starting place, shows its weapon, attacks for a time or a distance, puts the weapon away and
 * hands back to flight. The states steer by writing offsetMove and tilt at each step, and they
 * work the weapons through flags and calls on `guns`, often waiting for it to report that a change
 * is finished. The cannon attack has no state here and is only flagged.
 */
#include "bosses/flyer/boss_l7_guns_manager.h"
#include "bosses/flyer/boss_l7_machine.h"
#include "core/common/utils.h"

namespace Varnel::Game {
namespace {

using L7::Approach;
using Utils::RandomRange;

/// As `selectGun` numbers them.
enum Attack { tripleCannon = 1, energyBalls, lasers, laserShock, liftUp };

/// A draw up to the first number, in bands of the second, gives the attacks their uneven odds.
constexpr float ATTACK_DRAW_MAX = 150, ATTACK_DRAW_BAND = 33;
// The closer radius serves the two attacks that are made standing still.
constexpr float ARRIVAL_RADIUS = 0.1f, CLOSE_ARRIVAL_RADIUS = 0.05f;
constexpr float LEVELLING_SECONDS = 0.5f, LEVEL_DEGREES = 0.01f;

}  // namespace

// Answers whether a state has been requested. A selectGun above 0 fixes the attack and skips both
// the draw and the check for repeats.
bool BossL7Machine::RandomSelectAttack() {
    if (attack.selectGun > 0) return SelectAttack(attack.selectGun);
    // The draw gives bands 0 to 4. Normally 0 and 1 clamp to tripleCannon, 2 is energyBalls, and 3
    // and 4 give lasers: about 44, 22 and 34 percent. Once isDestroyOne() holds, bands 0 and 1
    // give laserShock and the rest liftUp. A draw of 70 is band 2, so energyBalls or liftUp.
    const int band = static_cast<int>(RandomRange(1.0f, ATTACK_DRAW_MAX) / ATTACK_DRAW_BAND);
    const int chosen = holders->isDestroyOne() ? Clamp<int>(band + lasers, laserShock, liftUp)
                                               : Clamp<int>(band, tripleCannon, lasers);
    // Drawing the same attack as last time requests nothing and answers false, leaving the choice
    // to a later call.
    return std::exchange(lastSelectedAttack, chosen) != chosen && SelectAttack(chosen);
}

bool BossL7Machine::SelectAttack(int selectGun) {
    switch (selectGun) {
        // This only raises a flag and requests no state, hence false.
        case tripleCannon: msgCannonAttack = true; return false;
        case energyBalls: states.SetState(&BossL7Machine::StAttackEnergyBallsMoveToPointA); return true;
        case lasers: states.SetState(&BossL7Machine::StAttackLaserMoveToPoint); return true;
        case laserShock: states.SetState(&BossL7Machine::StLaserShockToPosition); return true;
        case liftUp: states.SetState(&BossL7Machine::StLiftUpToPosition); return true;
        default: return false;
    }
}

// Makes one step of the flight and answers whether to go on. Arrival is tested first, so a machine
// that is already in place begins its attack even if msgExhaustDestroy is set.
bool BossL7Machine::FlyToAttack(Approach& approach, float arrivalRadius, States::StateMethod arrived) {
    const Vec2 position = Position();
    if (Distance(position, approach.target) < arrivalRadius) {
        states.SetState(arrived);
        return false;
    }
    if (msgExhaustDestroy) {
        states.SetState(&BossL7Machine::StExhaustMovePosition);
        return false;
    }
    offsetMove = approach.Step(position);
    return true;
}

// Energy balls: a firing run from A to B.

State BossL7Machine::StAttackEnergyBallsMoveToPointA() {
    Approach approach(ZoneCenter() + attack.energyBalls.positionA, attack.energyBalls.speedToA,
                      Approach::Slowing::withinTwoUnits);
    while (FlyToAttack(approach, ARRIVAL_RADIUS, &BossL7Machine::StAttackEnergyBallsGunsActive)) co_yield true;
}

State BossL7Machine::StAttackEnergyBallsGunsActive() {
    guns->showEnergyBalls = true;
    // The loop yields before it asks, so at least one step passes between raising the flag and the
    // first look at the guns.
    do co_yield true;
    while (!guns->isAnimGunsOn());
    states.SetState(&BossL7Machine::StAttackEnergyBallsMoveToPointB);
}

State BossL7Machine::StAttackEnergyBallsMoveToPointB() {
    const Vec2 pointB = ZoneCenter() + attack.energyBalls.positionB;
    guns->SetEnergyBallsShot(true);
    while (Distance(Vec2(Position()), pointB) >= ARRIVAL_RADIUS) {
        offsetMove = L7::StepToward(Position(), pointB, attack.energyBalls.speed);
        co_yield true;
    }
    states.SetState(&BossL7Machine::StAttackEnergyBallsEnd);
}

State BossL7Machine::StAttackEnergyBallsEnd() {
    // Firing stops before the guns are put away, and timeWaitEnd starts only once they are off.
    guns->SetEnergyBallsShot(false);
    guns->showEnergyBalls = false;
    do co_yield true;
    while (!guns->isAnimGunsOff());
    const float endTime = Time::Now() + attack.energyBalls.timeWaitEnd;
    do co_yield true;
    while (Time::Now() < endTime);
    states.SetState(&BossL7Machine::StRandomMove);
}

// Lasers: a tilting sweep along a line.

State BossL7Machine::StAttackLaserMoveToPoint() {
    // The start is a random point of the line: a share of 0.25 between x = -4 and x = 4 gives x =
    // -2.
    const Vec2 onLine = Lerp(attack.laser.positionLineA, attack.laser.positionLineB, RandomRange(0.0f, 1.0f));
    Approach approach(ZoneCenter() + onLine, attack.laser.speed, Approach::Slowing::withinTwoUnits);
    while (FlyToAttack(approach, ARRIVAL_RADIUS, &BossL7Machine::StAttackLaserWaitForGun)) co_yield true;
}

State BossL7Machine::StAttackLaserWaitForGun() {
    guns->showLaser = true;
    const float endTime = Time::Now() + attack.laser.waitTime;
    do co_yield true;
    while (Time::Now() < endTime);
    states.SetState(&BossL7Machine::StAttackLaserMoveBetween);
}

State BossL7Machine::StAttackLaserMoveBetween() {
    const L7::AttackLaser& laser = attack.laser;
    guns->SetLaserShot(true);
    const float endTime = Time::Now() + RandomRange(laser.timeAttackMin, laser.timeAttackMax);
    const Vec2 pointA = ZoneCenter() + laser.positionLineA, pointB = ZoneCenter() + laser.positionLineB;
    Vec2 goal = RandomRange(0, 100) < 50 ? pointA : pointB;
    L7::SweepTilt sweep(laser);

    while (!msgExhaustDestroy) {
        const Vec2 position = Position();
        offsetMove = L7::StepToward(position, goal, laser.speedAttack);
        // The goal changes after this step's move has been set, so the machine turns back on the
        // next step.
        if (Distance(position, pointA) < ARRIVAL_RADIUS) {
            goal = pointB;
        } else if (Distance(position, pointB) < ARRIVAL_RADIUS) {
            goal = pointA;
        }
        tilt = sweep.Step();
        co_yield true;
        if (Time::Now() >= endTime) break;
    }
    // Running out of time and msgExhaustDestroy both end here, so the tilt is levelled and the
    // lasers are put away either way.
    states.SetState(&BossL7Machine::StAttackLaserEnd);
}

State BossL7Machine::StAttackLaserEnd() {
    float rate = 0;
    do {
        // `rate` carries the damping speed from step to step. The beams stay on until the machine
        // is level, and the small rest of the tilt is then set to 0.
        tilt = SmoothDamp(tilt, 0, rate, LEVELLING_SECONDS, UNBOUNDED, Time::STEP);
        co_yield true;
    } while (std::abs(tilt) > LEVEL_DEGREES);
    tilt = 0;
    guns->SetLaserShot(false);
    guns->showLaser = false;
    ResumeFlight();
}

// Laser shock: all beams at once, standing still.

State BossL7Machine::StLaserShockToPosition() {
    const Rect& zone = attack.laserShock.zone;
    // The draw reaches half the size to either side of zone.Min(): with a Min() x of 1 and a width
    // of 4, x runs from -1 to 3 about the zone centre.
    const Vec2 inZone{RandomRange(-zone.width / 2, zone.width / 2), RandomRange(-zone.height / 2, zone.height / 2)};
    Approach approach(ZoneCenter() + zone.Min() + inZone, attack.laserShock.speed, Approach::Slowing::withinOneUnit);
    while (FlyToAttack(approach, CLOSE_ARRIVAL_RADIUS, &BossL7Machine::StLaserShockAttack)) co_yield true;
}

State BossL7Machine::StLaserShockAttack() {
    const L7::AttackLaserShock& shock = attack.laserShock;
    guns->showLaserShock = true;
    do co_yield true;
    while (!guns->isLaserShockActiveShot());
    // Timed from the moment the beams are active, not from the request: a timeTo of 3 with a
    // timeToRandom of 0.5 gives 2.5 to 3.5 seconds.
    const float endTime = Time::Now() + shock.timeTo + RandomRange(-shock.timeToRandom, shock.timeToRandom);
    do co_yield true;
    while (Time::Now() < endTime);
    guns->showLaserShock = false;
    do co_yield true;
    while (!guns->isLaserShockIdle());
    states.SetState(&BossL7Machine::StRandomMove);
}

// Lift-up: the floor rises between two side lasers.

State BossL7Machine::StLiftUpToPosition() {
    const Vec2 onLine(RandomRange(attack.liftUp.xFrom, attack.liftUp.xTo), attack.liftUp.oYPosition);
    Approach approach(ZoneCenter() + onLine, attack.liftUp.speed, Approach::Slowing::withinOneUnit);
    while (FlyToAttack(approach, CLOSE_ARRIVAL_RADIUS, &BossL7Machine::StLiftUpPrepareToAttack)) co_yield true;
}

State BossL7Machine::StLiftUpPrepareToAttack() {
    // Taken before the lift-up is requested, so its showing counts toward this time, unlike in the
    // laser shock.
    const float endTime = Time::Now() + attack.liftUp.time;
    guns->showLiftUp = true;
    do co_yield true;
    while (Time::Now() < endTime);
    guns->showLiftUp = false;
    // Flight resumes only after the lift-up is fully hidden, however long that takes beyond the
    // set time.
    do co_yield true;
    while (!guns->isLiftUpHide());
    states.SetState(&BossL7Machine::StRandomMove);
}

}  // namespace Varnel::Game
