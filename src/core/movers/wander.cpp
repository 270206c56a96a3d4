/*
 * Steers a random drift. Step turns the target heading back at an edge, renews the targets that
 * are due, eases speed and heading toward them and returns the displacement, which the caller
 * applies before passing in the next position. Edges come first: they put off the next change of
 * heading, so that it does not replace the turn at once.
 */
#include "core/movers/wander.h"

#include <cmath>

#include "core/common/utils.h"
#include "platform/base/random.h"

namespace Varnel::Game {
namespace {

constexpr float TILT_DEGREES_PER_UNIT = 10;
constexpr float TILT_SMOOTH_SECONDS = 1.5f;

Vec2 Turned(Vec2 vector, Quat rotation) { return rotation * Vec3(vector, 0); }

}  // namespace

Wander::Wander(const WanderSettings& wanderSettings, Vec2 origin, float veerDegrees)
    : settings(wanderSettings), zone(settings.ZoneAround(origin)), edgeTurnDegrees(veerDegrees) {
    // Current and target start equal, so the drift sets off without easing in.
    heading.current = heading.next = Turned(RIGHT, Random::Rotation());
    speed.current = speed.next = speedRandomValue();
    speed.changeDue = speedRandomTime();
    heading.changeDue = angleRandomTime();
}

Vec2 Wander::Step(Vec2 position) {
    TurnBackFromEdges(position);
    ChangeCourseWhenDue();
    speed.Step(settings.changeSpeed);
    heading.Step(settings.changeAngle * smoothChangeAngleSpeed);
    return Heading() * speed.current * Time::STEP;
}

void Wander::TurnBackFromEdges(Vec2 position) {
    // In a zone at most 1.6 wide or high, any position counts as an edge on that axis.
    const Vec2 min = zone.Min() + RANDOM_MOVE_BORDER;
    const Vec2 max = zone.Max() - RANDOM_MOVE_BORDER;
    if (position.x <= min.x || position.x >= max.x) {
        // Sets the sign rather than flipping it, so that further steps in the border keep pointing
        // inward: at the left edge -0.6 becomes 0.6, and 0.6 stays.
        heading.next.x = std::copysign(heading.next.x, position.x <= min.x ? 1.0f : -1.0f);
        TurnAtEdge();
    }
    if (position.y >= max.y || position.y <= min.y) {
        heading.next.y = std::copysign(heading.next.y, position.y >= max.y ? -1.0f : 1.0f);
        TurnAtEdge();
    }
}

void Wander::TurnAtEdge() {
    const Quat turn = Lerp(RotationZ(-edgeTurnDegrees), RotationZ(edgeTurnDegrees), Random::Value());
    heading.next = Turned(heading.next, turn);
    heading.changeDue = angleRandomTime();
    // A higher speedMin shortens the smoothing: 0.25 gives a factor of 2, and 2 gives 0.25. Zero
    // would divide by zero, so it takes 1.
    smoothChangeAngleSpeed = settings.speedMin > 0 ? 1 / (2 * settings.speedMin) : 1;
    speed.next = settings.speedMin;
}

void Wander::ChangeCourseWhenDue() {
    if (Time::Now() > speed.changeDue) {
        speed.changeDue = speedRandomTime();
        speed.next = speedRandomValue();
    }
    if (Time::Now() > heading.changeDue) {
        heading.changeDue = angleRandomTime();
        heading.next = Turned(heading.current, angleRandomValue());
        smoothChangeAngleSpeed = 1;
    }
}

float Wander::speedRandomValue() const { return Utils::RandomRange(settings.speedMin, settings.speedMax); }

float Wander::speedRandomTime() const {
    return Time::Now() + Utils::RandomRange(settings.currentSpeedTimeMin, settings.currentSpeedTimeMax);
}

float Wander::angleRandomTime() const {
    return Time::Now() + Utils::RandomRange(settings.currentAngleTimeMin, settings.currentAngleTimeMax);
}

Quat Wander::angleRandomValue() const {
    // Drawn twice: a range of 10 to 40 may give a limit of 30, and the turn then lies between -30
    // and 30.
    const float limit = std::abs(Utils::RandomRange(settings.agnleMin, settings.angleMax));
    return RotationZ(Utils::RandomRange(-limit, limit));
}

float LeanInto(float shift, float factor, float tilt, float& rate) {
    return SmoothDamp(tilt, -shift * TILT_DEGREES_PER_UNIT * factor, rate, TILT_SMOOTH_SECONDS, UNBOUNDED, Time::STEP);
}

}  // namespace Varnel::Game
