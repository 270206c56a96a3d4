#pragma once

#include "core/movers/wander.h"

/// The flying machine's tuning. Points and heights are given from the centre of its FreeMoveZone; speeds are units
/// a second, times seconds and angles degrees.
namespace Varnel::Game::L7 {

/// Where the machine runs from side to side while its turrets are out.
struct FreeMoveZone {
    static void Describe(Type<FreeMoveZone>& type);

    /// From the machine's parent.
    Vec2 position{0};
    Vec2 size{0};
    float speed = 0;
    /// It slows down within this distance of a run's end.
    float dxSteepSlowDis = 0;
    /// Each step multiplies what it lacks of its full speed by this.
    float dxSpeedUp = 0;
    /// The engine catches it below the first height, and stops lifting above the second.
    float yPositionActivateRaise = 0;
    float yPositionUpStopRaise = 0;
};

struct RaiseMove {
    static void Describe(Type<RaiseMove>& type);

    /// Each step multiplies what a climb or fall lacks of its full speed by this.
    float gravityScale = 0;
    float gravitySpeddMax = 0;
    float riseUpSpeed = 0;
    float timeToStayTop = 0;
};

/// Its area alone is given from the machine's parent.
struct RandomSmoothMove : WanderSettings {
    static void Describe(Type<RandomSmoothMove>& type);

    /// The time between attacks.
    float timeMoveMin = 0;
    float timeMoveMax = 0;
};

/// What follows the loss of the exhaust.
struct Exhaust {
    static void Describe(Type<Exhaust>& type);

    float oyPosition = 0;
    float speedMove = 0;
    /// The time at the bottom with the holders bare, and the time from closing up to restarting the engine.
    float waitBottomTime = 0;
    float waitActiveTime = 0;
};

struct AttackLaser {
    static void Describe(Type<AttackLaser>& type);

    Vec2 positionLineA{0};
    Vec2 positionLineB{0};
    /// On the way to the line, and along it.
    float speed = 0;
    float speedAttack = 0;
    float waitTime = 0;
    float timeAttackMin = 0;
    float timeAttackMax = 0;
    /// The ranges of the tilt's amplitude, its angular speed, and its hold at either end in degrees of its phase.
    float angleMax = 0, angleMin = 0;
    float angleSpeed = 0, angleSpeedMin = 0;
    float angleWaitUp = 0, angleWaitUpMin = 0;
};

struct AttackEnergyBall {
    static void Describe(Type<AttackEnergyBall>& type);

    /// The firing run.
    Vec2 positionA{0};
    Vec2 positionB{0};
    float speed = 0;
    float speedToA = 0;
    float timeWaitEnd = 0;
};

struct AttackTripcannon {
    static void Describe(Type<AttackTripcannon>& type);

    /// The cannon's window opens this long after a random move begins, and then lasts `timeTo`. A cannon chosen after
    /// its window blocks all attacks, so the two must add up to well over `timeMoveMax`.
    float timeFrom = 0;
    float timeTo = 0;
};

struct AttackLiftUp {
    static void Describe(Type<AttackLiftUp>& type);

    float oYPosition = 0;
    float xFrom = 0;
    float xTo = 0;
    float speed = 0;
    float time = 0;
};

struct AttackLaserShock {
    static void Describe(Type<AttackLaserShock>& type);

    /// Here x and y are the zone's centre.
    Rect zone;
    /// It fires for `timeTo`, give or take `timeToRandom`.
    float timeTo = 0;
    float timeToRandom = 0;
    float speed = 0;
};

struct AttackParams {
    static void Describe(Type<AttackParams>& type);

    /// 0 chooses at random; 1 to 5 always takes that attack.
    int selectGun = 0;
    AttackLaser laser;
    AttackEnergyBall energyBalls;
    AttackTripcannon tripleCannon;
    AttackLiftUp liftUp;
    AttackLaserShock laserShock;
};

}  // namespace Varnel::Game::L7
