/*
 * Looks the unit up on each enable but measures the offset only on the first frame, so switching
 * the object off and on keeps the original distance.
 */
#include "level/movers/fx_follow_position_unit.h"

namespace Varnel::Game {

void FxFollowPositionUnit::Describe(Type<FxFollowPositionUnit>& type) {
    type.Setting("nameUnit", &FxFollowPositionUnit::nameUnit).Setting("rootUnit", &FxFollowPositionUnit::rootUnit);
}

void FxFollowPositionUnit::OnFirstFrame() {
    if (const Ref<SceneObject> unit = FindUnit()) offsetPosition = Position() - unit->Position();
}

void FxFollowPositionUnit::OnAfterFrame() {
    if (!currnetUnit) return;
    Object().SetPosition(currnetUnit->Position() + offsetPosition);
    // Shares the unit's interpolation so that both are drawn in step.
    Object().ShareInterpolation(*currnetUnit);
}

VARNEL_REGISTER(FxFollowPositionUnit);

}  // namespace Varnel::Game
