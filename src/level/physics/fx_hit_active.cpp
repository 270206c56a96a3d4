/*
 * Turns on the object in `unit` at each `Hit`, or does nothing without one.
 */
#include "level/physics/fx_hit_active.h"

namespace Varnel::Game {

void FxHitActive::Describe(Type<FxHitActive>& type) {
    type.Setting("unit", &FxHitActive::unit).Operation("Hit", &FxHitActive::Hit);
}

void FxHitActive::Hit() {
    if (unit) unit->SetActive(true);
}

VARNEL_REGISTER(FxHitActive);

}  // namespace Varnel::Game
