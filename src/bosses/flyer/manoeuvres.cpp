/*
 * Turns a target point or a zone into one displacement, or a laser setting into one angle, per
 * physics step; the caller applies the result. Approach and FreeRun share a scheme: currentSpeed
 * is the speed aimed at, currentSpeedUp the part still lacking, and each step uses their
 * difference while the lack shrinks. SweepTilt instead advances a phase whose cosine gives the
 * tilt. All three keep their progress between calls, so a stepping call must be made once per
 * Time::STEP.
 */
#include "bosses/flyer/manoeuvres.h"

#include <algorithm>

#include "core/common/utils.h"

namespace Varnel::Game::L7 {
namespace {

constexpr float MIN_OX_SPEED_FREE_MOVE_ZONE = 0.2f;
constexpr float SLOWING_DISTANCE = 2;
/// The share of the full speed that is lacking at a start and after a turn. An approach keeps the first each step.
constexpr float LACK_AT_START = 0.98f, LACK_AFTER_TURN = 0.99f;
constexpr float TURN_MARGIN = 0.1f;
constexpr float HALF_TURN = 180, QUARTER_TURN = 90;

float SlowedNearEnd(float speed, float distance) {
    // The floor of a fifth keeps the mover from stalling before its end: at speed 5, one unit away
    // gives 3, and no distance at all still gives 1.
    return Lerp(MIN_OX_SPEED_FREE_MOVE_ZONE * speed, speed, distance / SLOWING_DISTANCE);
}

}  // namespace

Vec2 StepToward(Vec2 position, Vec2 target, float speed) {
    return Normalized(target - position) * std::min(speed * Time::STEP, Distance(position, target));
}

Approach::Approach(Vec2 point, float baseSpeed, Slowing kind)
    : target(point),
      fullSpeed(baseSpeed),
      slowing(kind),
      currentSpeed(baseSpeed),
      currentSpeedUp(LACK_AT_START * baseSpeed) {}

Vec2 Approach::Step(Vec2 position) {
    const float distance = Distance(position, target);
    if (slowing == Slowing::withinOneUnit && distance < 1) currentSpeed = SlowedNearEnd(fullSpeed, lastDistance);
    const float speed = currentSpeed - currentSpeedUp;
    if (slowing == Slowing::withinTwoUnits && distance < SLOWING_DISTANCE)
        currentSpeed = SlowedNearEnd(fullSpeed, distance);
    lastDistance = distance;
    // From a standing start the first step runs at 2% of full speed, and the 35th at about half.
    currentSpeedUp *= LACK_AT_START;
    // The descent, which does not slow down, ends by passing its height, so its last step is not cut.
    return slowing == Slowing::never ? Normalized(target - position) * speed * Time::STEP
                                     : StepToward(position, target, speed);
}

FreeRun::FreeRun(const FreeMoveZone& freeMoveZone, float zoneCenterX)
    : zone(freeMoveZone), centerX(zoneCenterX), currentSpeed(zone.speed), currentSpeedUp(LACK_AT_START * zone.speed) {}

Vec2 FreeRun::MoveZoneFreeDx(Vec2 position) {
    const Vec2 shift = Coast();
    const float dx = centerX + dir * zone.size.x / 2 - (position.x + shift.x);
    // So it turns just short of the right end, but just past the left one.
    if (dir > 0 ? dx < TURN_MARGIN : dx > TURN_MARGIN) {
        dir = -dir;
        currentSpeed = dir * zone.speed;
        // The lack takes the sign of the new direction, so the next step starts that way at a
        // crawl instead of jumping to full speed.
        currentSpeedUp = LACK_AFTER_TURN * currentSpeed;
    } else if (dx * dir > 0 && std::abs(dx) < zone.dxSteepSlowDis) {
        currentSpeed = SlowedNearEnd(dir * zone.speed, std::abs(dx));
    }
    currentSpeedUp *= zone.dxSpeedUp;
    return shift;
}

SweepTilt::SweepTilt(const AttackLaser& attackLaser)
    : laser(attackLaser),
      amplitude(Utils::RandomRange(laser.angleMin, laser.angleMax)),
      angularSpeed(Utils::RandomRange(laser.angleSpeedMin, laser.angleSpeed)),
      hold(Utils::RandomRange(laser.angleWaitUpMin, laser.angleWaitUp)) {}

float SweepTilt::Step() {
    if (isRising) {
        phase += angularSpeed * Time::STEP;
        isRising = phase <= -1;
        if (!isRising) phase = 0;
    } else {
        phaseTime += angularSpeed * Time::STEP;
        // The clamp makes the holds. With a hold of 30 the ping-pong covers 0 to 240: the first 30
        // stay at phase 0, the next 180 sweep across, and the last 30 stay at 180.
        phase = Clamp(PingPong(phaseTime, 2 * hold + HALF_TURN) - hold, 0.0f, HALF_TURN);
        const bool isLevel = phase > QUARTER_TURN - 1 && phase < QUARTER_TURN;
        // The cosine is almost zero here, so a new amplitude for the next swing causes no visible
        // jump.
        if (isLevel) amplitude = Utils::RandomRange(laser.angleMin, laser.angleMax);
    }
    return std::cos(phase * RADIANS_PER_DEGREE) * amplitude;
}

}  // namespace Varnel::Game::L7
