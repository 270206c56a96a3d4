#pragma once

#include "bosses/flyer/flight_settings.h"

/// The flying machine's ways of moving. Each is made when a state begins, and answers one physics step at a time.
namespace Varnel::Game::L7 {

/// The displacement toward `target` at `speed`, cut to the distance left so that it can never jump across.
Vec2 StepToward(Vec2 position, Vec2 target, float speed);

/// Flight to a point from a standing start.
class Approach {
public:
    enum class Slowing { withinTwoUnits, withinOneUnit, never };

    Approach(Vec2 point, float baseSpeed, Slowing kind);
    Vec2 Step(Vec2 position);

    const Vec2 target;

private:
    const float fullSpeed;
    const Slowing slowing;
    float currentSpeed;
    /// What it still lacks of that speed.
    float currentSpeedUp;
    float lastDistance = 0;
};

/// Runs between the ends of the zone, starting to the right.
class FreeRun {
public:
    FreeRun(const FreeMoveZone& freeMoveZone, float zoneCenterX);
    Vec2 MoveZoneFreeDx(Vec2 position);
    /// The step that it would make without looking where it is.
    Vec2 Coast() const { return {(currentSpeed - currentSpeedUp) * Time::STEP, 0}; }

private:
    const FreeMoveZone& zone;
    const float centerX;
    /// -1 or 1.
    float dir = 1;
    float currentSpeed;
    float currentSpeedUp;
};

/// The tilt of the laser sweep: it rises to one side, and then swings to and fro with a hold at either end.
class SweepTilt {
public:
    explicit SweepTilt(const AttackLaser& attackLaser);
    /// In degrees.
    float Step();

private:
    const AttackLaser& laser;
    float amplitude;
    const float angularSpeed;
    const float hold;
    float phase = -90;
    float phaseTime = 0;
    bool isRising = true;
};

}  // namespace Varnel::Game::L7
