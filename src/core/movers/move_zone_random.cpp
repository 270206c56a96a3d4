#include "core/movers/move_zone_random.h"

#include <cmath>
#include <utility>

#include "core/common/utils.h"
#include "platform/base/random.h"
#include "platform/render/outline.h"

namespace Varnel::Game {
namespace {

constexpr float EDGE_TURN_DEGREES = 45;
constexpr float TILT_DEGREES_PER_UNIT = 10;
constexpr float TILT_SMOOTH_SECONDS = 1.5f;
constexpr float HEADING_LINE_LENGTH = 3;

Vec2 Turned(Vec2 vector, Quat rotation) { return rotation * Vec3(vector, 0); }

}  // namespace

void MoveZoneRandom::Describe(Type<MoveZoneRandom>& type) {
    type.Setting("speedMin", &MoveZoneRandom::speedMin)
        .Setting("speedMax", &MoveZoneRandom::speedMax)
        .Setting("agnleMin", &MoveZoneRandom::agnleMin)
        .Setting("angleMax", &MoveZoneRandom::angleMax)
        .Setting("currentSpeedTimeMin", &MoveZoneRandom::currentSpeedTimeMin)
        .Setting("currentSpeedTimeMax", &MoveZoneRandom::currentSpeedTimeMax)
        .Setting("currentAngleTimeMin", &MoveZoneRandom::currentAngleTimeMin)
        .Setting("currentAngleTimeMax", &MoveZoneRandom::currentAngleTimeMax)
        .Setting("changeSpeed", &MoveZoneRandom::changeSpeed)
        .Setting("changeAngle", &MoveZoneRandom::changeAngle)
        .Setting("area", &MoveZoneRandom::area)
        .Setting("angleMoveMax", &MoveZoneRandom::angleMoveMax);
}

void MoveZoneRandom::OnFirstFrame() {
    lastSpeed = Position();
    firstPosition = lastSpeed;
    states.Restart(&MoveZoneRandom::StRandomMove);
}

void MoveZoneRandom::OnStep() {
    states.Step();
    Object().Move(std::exchange(offsetMove, Vec2(0)));
    Tilt();
    lastSpeed = Position();
}

void MoveZoneRandom::Tilt() {
    const Vec3 right = Object().Right();
    const float tilt = std::atan2(right.y, right.x) * DEGREES_PER_RADIAN;
    const float target = -(Position().x - lastSpeed.x) * TILT_DEGREES_PER_UNIT * angleMoveMax;
    Object().SetRotation(
        RotationZ(SmoothDamp(tilt, target, currentAngleMove, TILT_SMOOTH_SECONDS, UNBOUNDED, Time::STEP)));
}

State MoveZoneRandom::StRandomMove() {
    heading.current = heading.next = Turned(RIGHT, Random::Rotation());
    speed.current = speed.next = speedRandomValue();
    speed.changeDue = speedRandomTime();
    heading.changeDue = angleRandomTime();
    const Rect zone = Zone();

    while (true) {
        TurnBackFromEdges(zone);
        ChangeCourseWhenDue();
        speed.Step(changeSpeed);
        heading.Step(changeAngle * smoothChangeAngleSpeed);
        offsetMove = Normalized(heading.current) * speed.current * Time::STEP;
        co_yield true;
    }
}

void MoveZoneRandom::TurnBackFromEdges(const Rect& zone) {
    const Vec2 position = Position();
    const Vec2 min = zone.Min() + RANDOM_MOVE_BORDER;
    const Vec2 max = zone.Max() - RANDOM_MOVE_BORDER;
    if (position.x <= min.x || position.x >= max.x) {
        heading.next.x = std::copysign(heading.next.x, position.x <= min.x ? 1.0f : -1.0f);
        TurnAtEdge();
    }
    if (position.y >= max.y || position.y <= min.y) {
        heading.next.y = std::copysign(heading.next.y, position.y >= max.y ? -1.0f : 1.0f);
        TurnAtEdge();
    }
}

void MoveZoneRandom::TurnAtEdge() {
    const Quat turn = Lerp(RotationZ(-EDGE_TURN_DEGREES), RotationZ(EDGE_TURN_DEGREES), Random::Value());
    heading.next = Turned(heading.next, turn);
    heading.changeDue = angleRandomTime();
    smoothChangeAngleSpeed = speedMin > 0 ? 1 / (2 * speedMin) : 1;
    speed.next = speedMin;
}

void MoveZoneRandom::ChangeCourseWhenDue() {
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

Rect MoveZoneRandom::Zone() const {
    return Rect::Around(firstPosition.value_or(Position()) + Vec2(area.x, area.y), area.Size());
}

float MoveZoneRandom::speedRandomValue() const { return Utils::RandomRange(speedMin, speedMax); }

float MoveZoneRandom::speedRandomTime() const {
    return Time::Now() + Utils::RandomRange(currentSpeedTimeMin, currentSpeedTimeMax);
}

float MoveZoneRandom::angleRandomTime() const {
    return Time::Now() + Utils::RandomRange(currentAngleTimeMin, currentAngleTimeMax);
}

Quat MoveZoneRandom::angleRandomValue() const {
    const float limit = std::abs(Utils::RandomRange(agnleMin, angleMax));
    return RotationZ(Utils::RandomRange(-limit, limit));
}

void MoveZoneRandom::OnOutline(Outline& outline) const {
    const Rect zone = Zone();
    const Vec2 position = Position();
    outline.Box(zone.Center(), zone.Size(), Colors::YELLOW);
    outline.Line(position, position + Normalized(heading.current) * HEADING_LINE_LENGTH, Colors::RED);
}

VARNEL_REGISTER(MoveZoneRandom);

}  // namespace Varnel::Game
