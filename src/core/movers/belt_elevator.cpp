/*
 * Carries loads by the same shift in a physics step, whether found as bodies in the area or
 * reported through OnStepUnit. The list is emptied at the end of OnStep, so a unit must report
 * again to be carried further.
 */
#include "core/movers/belt_elevator.h"

#include <algorithm>

namespace Varnel::Game {
namespace {

constexpr float SHIFTS_PER_SECOND = 50;

}  // namespace

void BeltElevator::Describe(Type<BeltElevator>& type) {
    type.Base<UnitBase>()
        .Setting("beltSpeed", &BeltElevator::beltSpeed)
        .Setting("areaUnitCollision", &BeltElevator::areaUnitCollision)
        .Setting("layers", &BeltElevator::layers);
}

void BeltElevator::OnStepUnit(UnitBase& unit) {
    if (std::find(liftUnits.begin(), liftUnits.end(), &unit) == liftUnits.end()) liftUnits.push_back(&unit);
}

void BeltElevator::OnStep() {
    // With a step of 0.02 s this is beltSpeed itself: 0.05 * 0.02 * 50 = 0.05.
    const Vec2 shift = beltSpeed * Time::STEP * SHIFTS_PER_SECOND;
    for (const Ref<Collider>& collider : areaUnitCollision.OverlapAll(Position(), layers.mask)) {
        SceneObject& load = collider->Object();
        if (!load.Get<RigidBody>()) continue;
        load.Move(shift);
        // Already shifted as a body; left in the list, it would move twice.
        std::erase(liftUnits, load.Get<UnitBase>());
    }
    for (const Ref<UnitBase>& unit : liftUnits) {
        if (unit) unit->Object().Move(shift);
    }
    liftUnits.clear();
}

void BeltElevator::OnOutline(Outline& outline) const { areaUnitCollision.Draw(outline, Position(), Colors::RED); }

VARNEL_REGISTER(BeltElevator);

}  // namespace Varnel::Game
