/*
 * Registers the settings of the flying machine's movement and attacks by name, with one Describe
 * for each structure. AttackParams gathers the attack groups, and BossL7Machine registers it
 * beside the movement groups, so the values are nested under the machine.
 */
#include "bosses/flyer/flight_settings.h"

namespace Varnel::Game::L7 {

// position moves the zone's centre away from the machine's parent, and the two heights are counted
// from that centre. With size.y 6 the top lies at 3, so yPositionUpStopRaise has to be below 3 to
// leave the climb room to slow.
void FreeMoveZone::Describe(Type<FreeMoveZone>& type) {
    type.Setting("position", &FreeMoveZone::position)
        .Setting("size", &FreeMoveZone::size)
        .Setting("speed", &FreeMoveZone::speed)
        .Setting("dxSteepSlowDis", &FreeMoveZone::dxSteepSlowDis)
        .Setting("dxSpeedUp", &FreeMoveZone::dxSpeedUp)
        .Setting("yPositionActivateRaise", &FreeMoveZone::yPositionActivateRaise)
        .Setting("yPositionUpStopRaise", &FreeMoveZone::yPositionUpStopRaise);
}

// gravityScale multiplies the missing speed once per physics step. Between 0 and 1 the speed nears
// its limit, more slowly the closer it is to 1; at 1 it would stay at 0.2 percent of the limit.
void RaiseMove::Describe(Type<RaiseMove>& type) {
    type.Setting("gravityScale", &RaiseMove::gravityScale)
        .Setting("gravitySpeddMax", &RaiseMove::gravitySpeddMax)
        .Setting("riseUpSpeed", &RaiseMove::riseUpSpeed)
        .Setting("timeToStayTop", &RaiseMove::timeToStayTop);
}

void RandomSmoothMove::Describe(Type<RandomSmoothMove>& type) {
    DescribeIn(type);
    type.Setting("timeMoveMin", &RandomSmoothMove::timeMoveMin).Setting("timeMoveMax", &RandomSmoothMove::timeMoveMax);
}

// oyPosition is a height from the zone's centre. Losing both holders can end the fight during
// either wait, so waitBottomTime and waitActiveTime together set how long that chance lasts.
void Exhaust::Describe(Type<Exhaust>& type) {
    type.Setting("oyPosition", &Exhaust::oyPosition)
        .Setting("speedMove", &Exhaust::speedMove)
        .Setting("waitBottomTime", &Exhaust::waitBottomTime)
        .Setting("waitActiveTime", &Exhaust::waitActiveTime);
}

// The two line ends are offsets from the zone's centre, as the machine's outline draws them.
void AttackLaser::Describe(Type<AttackLaser>& type) {
    type.Setting("positionLineA", &AttackLaser::positionLineA)
        .Setting("positionLineB", &AttackLaser::positionLineB)
        .Setting("speed", &AttackLaser::speed)
        .Setting("speedAttack", &AttackLaser::speedAttack)
        .Setting("waitTime", &AttackLaser::waitTime)
        .Setting("timeAttackMin", &AttackLaser::timeAttackMin)
        .Setting("timeAttackMax", &AttackLaser::timeAttackMax)
        .Setting("angleMax", &AttackLaser::angleMax)
        .Setting("angleMin", &AttackLaser::angleMin)
        .Setting("angleSpeed", &AttackLaser::angleSpeed)
        .Setting("angleSpeedMin", &AttackLaser::angleSpeedMin)
        .Setting("angleWaitUp", &AttackLaser::angleWaitUp)
        .Setting("angleWaitUpMin", &AttackLaser::angleWaitUpMin);
}

void AttackEnergyBall::Describe(Type<AttackEnergyBall>& type) {
    type.Setting("positionA", &AttackEnergyBall::positionA)
        .Setting("positionB", &AttackEnergyBall::positionB)
        .Setting("speed", &AttackEnergyBall::speed)
        .Setting("speedToA", &AttackEnergyBall::speedToA)
        .Setting("timeWaitEnd", &AttackEnergyBall::timeWaitEnd);
}

// timeTo is the length of the window and not its end: 1 and 4 allow the cannon from second 1 to
// second 5 of a random move.
void AttackTripcannon::Describe(Type<AttackTripcannon>& type) {
    type.Setting("timeFrom", &AttackTripcannon::timeFrom).Setting("timeTo", &AttackTripcannon::timeTo);
}

void AttackLiftUp::Describe(Type<AttackLiftUp>& type) {
    type.Setting("oYPosition", &AttackLiftUp::oYPosition)
        .Setting("xFrom", &AttackLiftUp::xFrom)
        .Setting("xTo", &AttackLiftUp::xTo)
        .Setting("speed", &AttackLiftUp::speed)
        .Setting("time", &AttackLiftUp::time);
}

void AttackLaserShock::Describe(Type<AttackLaserShock>& type) {
    type.Setting("zone", &AttackLaserShock::zone)
        .Setting("timeTo", &AttackLaserShock::timeTo)
        .Setting("timeToRandom", &AttackLaserShock::timeToRandom)
        .Setting("speed", &AttackLaserShock::speed);
}

void AttackParams::Describe(Type<AttackParams>& type) {
    type.Setting("selectGun", &AttackParams::selectGun)
        .Setting("laser", &AttackParams::laser)
        .Setting("energyBalls", &AttackParams::energyBalls)
        .Setting("tripleCannon", &AttackParams::tripleCannon)
        .Setting("liftUp", &AttackParams::liftUp)
        .Setting("laserShock", &AttackParams::laserShock);
}

}  // namespace Varnel::Game::L7
