#pragma once

#include <cstdint>

#include "core/units/elevator.h"
#include "platform/scene/component.h"

namespace Varnel::Game {

/// Takes the units that stand on its object's collider along, whatever moves that object.
class Carrier : public Component, public IElevator {
public:
    void OnStepUnit(UnitBase& unit) override;
    void OnUnstepUnit(UnitBase&) override {}

private:
    void OnStep() override { Measure(); }
    /// Takes the velocity once a physics step, whether a rider or the carrier is stepped first.
    void Measure();

    Vec2 lastPosition{0};
    Vec2 velocity{0};
    uint64_t measuredStep = 0;
};

}  // namespace Varnel::Game
