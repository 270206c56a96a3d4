/*
 * Drives a wandering body from the physics step. OnFirstFrame fixes the zone's origin and starts
 * the state, whose Wander leaves a displacement in offsetMove. OnStep runs the state first, then
 * applies the displacement, then tilts the body by its sideways movement since the previous step.
 */
#include "core/movers/move_zone_random.h"

#include <cmath>
#include <utility>

#include "platform/render/outline.h"

namespace Varnel::Game {
namespace {

constexpr float EDGE_TURN_DEGREES = 45;
constexpr float HEADING_LINE_LENGTH = 3;

}  // namespace

void MoveZoneRandom::Describe(Type<MoveZoneRandom>& type) {
    DescribeIn(type);
    type.Setting("angleMoveMax", &MoveZoneRandom::angleMoveMax);
}

void MoveZoneRandom::OnFirstFrame() {
    lastSpeed = Position();
    firstPosition = lastSpeed;
    states.Restart(&MoveZoneRandom::StRandomMove);
}

void MoveZoneRandom::OnStep() {
    states.Step();
    // Resetting to zero keeps a displacement from being applied twice.
    Object().Move(std::exchange(offsetMove, Vec2(0)));

    const Vec3 right = Object().Right();
    const float tilt = std::atan2(right.y, right.x) * DEGREES_PER_RADIAN;
    Object().SetRotation(RotationZ(LeanInto(Position().x - lastSpeed.x, angleMoveMax, tilt, currentAngleMove)));
    lastSpeed = Position();
}

State MoveZoneRandom::StRandomMove() {
    wander.emplace(*this, *firstPosition, EDGE_TURN_DEGREES);
    while (true) {
        offsetMove = wander->Step(Position());
        co_yield true;
    }
}

void MoveZoneRandom::OnOutline(Outline& outline) const {
    const Vec2 position = Position();
    // Before the first frame there is no origin yet, so the zone is drawn around the present
    // position.
    const Rect zone = ZoneAround(firstPosition.value_or(position));
    outline.Box(zone.Center(), zone.Size(), Colors::YELLOW);
    if (wander) outline.Line(position, position + wander->Heading() * HEADING_LINE_LENGTH, Colors::RED);
}

VARNEL_REGISTER(MoveZoneRandom);

}  // namespace Varnel::Game
