/*
 * Watches a box for living players with a small state machine. StIdle polls isFindSomeone and
 * moves on to StInside, which returns to idle when the box empties, or to StLockOut, which is
 * final. The search also fills `allGuys`, from which OnLockOut takes the players to act on.
 */
#include "level/switches/triggs_for_guy.h"

#include "core/common/layers.h"

namespace Varnel::Game {

void TriggsBase::Describe(Type<TriggsBase>& type) {
    type.Setting("isLocked", &TriggsBase::isLocked).Readable("state", &TriggsBase::states);
}

State TriggsBase::StIdle() {
    while (!isFindSomeone()) co_yield true;
    states.SetState(isLocked ? &TriggsBase::StLockOut : &TriggsBase::StInside);
}

State TriggsBase::StInside() {
    while (isFindSomeone()) co_yield true;
    states.SetState(&TriggsBase::StIdle);
}

State TriggsBase::StLockOut() {
    // Runs once on entry; the endless loop after it keeps the state from being left.
    OnLockOut();
    while (true) co_yield true;
}

// The class has a `Type` and a `type` of its own, hence the qualified name and the different
// parameter name.
void TriggsForGuy::Describe(Varnel::Type<TriggsForGuy>& described) {
    described.Base<TriggsBase>()
        .Setting("area", &TriggsForGuy::area)
        .Setting("type", &TriggsForGuy::type)
        .Setting("timeLockMove", &TriggsForGuy::timeLockMove);
}

bool TriggsForGuy::isFindSomeone() {
    allGuys.clear();
    for (const Ref<Collider>& collider : Box().OverlapAll(Position(), LayersManager::LAYER_MASK_PLAYER)) {
        const Ref<Guy> guy = collider->Object().Get<Guy>();
        if (guy && !guy->isDie) allGuys.push_back(guy);
    }
    return !allGuys.empty();
}

void TriggsForGuy::OnLockOut() {
    if (type != Type::lockMove) return;
    // These are the players found by the search that ended StIdle.
    for (const Ref<Guy>& guy : allGuys) {
        if (guy) guy->OnTriggsMoveLock(timeLockMove);
    }
}

void TriggsForGuy::OnOutline(Outline& outline) const { Box().Draw(outline, Position(), Colors::RED); }

VARNEL_REGISTER(TriggsBase);
VARNEL_REGISTER(TriggsForGuy);

}  // namespace Varnel::Game
