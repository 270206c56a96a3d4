/*
 * Derives the object's velocity from its change of position between physics steps and hands it to
 * each unit standing on it.
 */
#include "level/movers/carrier.h"

#include <utility>

#include "core/units/unit_base.h"

namespace Varnel::Game {

void Carrier::OnStepUnit(UnitBase& unit) {
    Measure();
    unit.SetAdditionalVelocity(velocity);
}

void Carrier::Measure() {
    const uint64_t now = Clock::Current().StepCount();
    const uint64_t elapsed = now - std::exchange(measuredStep, now);
    // A second call within the same step keeps the velocity already taken; dividing a zero
    // movement would lose it.
    if (elapsed == 0) return;
    const Vec2 position = Position();
    // After a gap of several steps the distance says nothing about one step, so the velocity
    // restarts at zero.
    velocity = elapsed == 1 ? (position - lastPosition) / Time::STEP : Vec2(0);
    lastPosition = position;
}

VARNEL_REGISTER(Carrier);

}  // namespace Varnel::Game
