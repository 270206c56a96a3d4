/*
 * Places its object at another one's position plus an offset in each frame; without someObject it
 * stays where it is.
 */
#include "core/movers/fx_follow.h"

namespace Varnel::Game {

void FxFollow::Describe(Type<FxFollow>& type) {
    type.Setting("someObject", &FxFollow::someObject).Setting("offsetPosition", &FxFollow::offsetPosition);
}

void FxFollow::OnFrame() {
    if (!someObject) return;
    Object().SetPosition(someObject->Position() + offsetPosition);
    Object().ShareInterpolation(*someObject);
}

VARNEL_REGISTER(FxFollow);

}  // namespace Varnel::Game
