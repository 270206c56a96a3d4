/*
 * Gathers the units that report standing on a carrier and, at each ElevatorUpdate, shifts those
 * that also record it as their last left or right hit. The list is then emptied, so a rider must
 * report through OnStepUnit again before the next update.
 */
#include "enemies/crates/enemy_carrier.h"

#include <algorithm>

namespace Varnel::Game {

void EnemyCarrier::Describe(Type<EnemyCarrier>& type) {
    type.Base<Enemy>().NotPlaced().Setting("isElevator", &EnemyCarrier::isElevator);
}

void EnemyCarrier::Kill(UnitBase& victim, HitType how) {
    victim.OnInstancKill(HitMessage{.Speed = victim.Direction(), .Hit = how});
}

void EnemyCarrier::OnEnable() {
    Enemy::OnEnable();
    backupPosition = Position();
    elevatorVelocity = Vec2(0);
}

void EnemyCarrier::OnStepUnit(UnitBase& unit) {
    if (isElevator && std::find(liftUnits.begin(), liftUnits.end(), &unit) == liftUnits.end()) {
        liftUnits.push_back(&unit);
    }
}

void EnemyCarrier::ElevatorUpdate() {
    if (body) {
        const Vec2 moved = isElevator ? Displacement() : Vec2(0);
        // Sideways and downward motion is passed on; a move of (0.1, 0.2) becomes (0.1, 0).
        elevatorVelocity = {moved.x, std::min(moved.y, 0.0f)};
    }
    for (const Ref<UnitBase>& unit : liftUnits) {
        if (unit && (unit->lastHitLeft == &Object() || unit->lastHitRight == &Object())) {
            unit->Object().Translate({elevatorVelocity, 0});
        }
    }
    liftUnits.clear();
    backupPosition = Position();
}

VARNEL_REGISTER(EnemyCarrier);

}  // namespace Varnel::Game
