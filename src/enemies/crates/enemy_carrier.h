#pragma once

#include <vector>

#include "core/units/elevator.h"
#include "enemies/base/enemy.h"

namespace Varnel::Game {

/// What crates and moving crushers share: they take the units that stand on them along, and crush those in their way.
class EnemyCarrier : public Enemy, public IElevator {
public:
    static void Describe(Type<EnemyCarrier>& type);

    void OnStepUnit(UnitBase& unit) override;
    void OnUnstepUnit(UnitBase&) override {}

    /// It carries only with this, and only if it has a body.
    bool isElevator = false;

protected:
    /// Kills whatever the victim's energy or gear, with a blow in the direction that it faces.
    static void Kill(UnitBase& victim, HitType how);

    void OnEnable() override;

    /// The way moved since the last ElevatorUpdate.
    Vec2 Displacement() const { return Vec2(Position()) - backupPosition; }
    /// Carries the riders. Call it once a physics step.
    void ElevatorUpdate();

    /// How far riders were carried in the last step. It is never upward: their own feet follow a rising floor.
    Vec2 elevatorVelocity{0};

private:
    Vec2 backupPosition{0};
    /// Those that have stood here since the last step.
    std::vector<Ref<UnitBase>> liftUnits;
};

}  // namespace Varnel::Game
