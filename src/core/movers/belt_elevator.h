#pragma once

#include <vector>

#include "core/common/area.h"
#include "core/common/layers.h"
#include "core/units/unit_base.h"

namespace Varnel::Game {

/// A conveyor belt. It shifts the bodies in its area and the units that stand on it.
class BeltElevator : public UnitBase, public IElevator {
public:
    static void Describe(Type<BeltElevator>& type);

    void OnStepUnit(UnitBase& unit) override;
    void OnUnstepUnit(UnitBase&) override {}
    void OnOutline(Outline& outline) const override;

    /// The shift in a fiftieth of a second.
    Vec2 beltSpeed{0.05f, 0};
    /// A body in it is shifted once for each of its colliders there.
    Area areaUnitCollision;
    /// With its own layer among them, a belt that has a body moves itself.
    LayerList layers;

private:
    void OnStep() override;

    /// Those that have stood here since the last step.
    std::vector<Ref<UnitBase>> liftUnits;
};

}  // namespace Varnel::Game
