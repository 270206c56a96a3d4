/*
 * Waits for a pickup, then for an unbroken hold of down, and then clones. The pickup reaches the
 * states as a marker that StIdle reads and clears. StLoaded times the hold; StUsed starts Clone as
 * a routine of its own and returns to idle, so the delayed revival does not hold up the states.
 */
#include "player/gear/resurrector.h"

#include "core/pool/pool_manager.h"
#include "player/guy/guy.h"
#include "player/services/hud.h"

namespace Varnel::Game {

namespace {
constexpr std::string_view MARKER_TAKE = "take";
}

VARNEL_REGISTER(Resurrector);

void Resurrector::Describe(Type<Resurrector>& type) {
    type.Setting("timeUsed", &Resurrector::timeUsed)
        .Setting("timeShowGet", &Resurrector::loadedTime)
        .Setting("timeShowClonerUnit", &Resurrector::timeShowClonerUnit)
        .Setting("clonerUnit", &Resurrector::clonerUnit)
        .Readable("isLoaded", &Resurrector::isLoaded)
        .Readable("state", &Resurrector::state);
}

void Resurrector::OnCheck(Checker& checker) const { PoolManager::Expect(checker, *this, clonerUnit); }

void Resurrector::OnTakeResurrect() { state.SetMarkerBool(MARKER_TAKE, true); }

State Resurrector::StIdle() {
    if (provider<IHud>) provider<IHud>->SetClonerActive(Wearer(), false);
    while (!state.GetMarkerBoolAndClean(MARKER_TAKE)) co_yield true;
    state.SetState(&Resurrector::StLoaded);
}

State Resurrector::StLoaded() {
    SetViews(Views::loaded);
    if (provider<IHud>) provider<IHud>->SetClonerActive(Wearer(), true);
    for (float timer = timeUsed;;) {
        const bool isInUse = IsBeingUsed();
        // A break in the hold restores the full time: after 1.5 of 2 seconds, one frame without it
        // starts again at 2.
        timer = isInUse ? timer - Time::Delta() : timeUsed;
        ShowInUse(isInUse);
        if (timer < 0) break;
        co_yield true;
    }
    state.SetState(&Resurrector::StUsed);
}

State Resurrector::StUsed() {
    Start(Clone(Position()));
    // The last frame of StLoaded left the wearer's flag set; this clears it.
    ShowInUse(false);
    co_yield true;
    state.SetState(&Resurrector::StIdle);
}

bool Resurrector::IsBeingUsed() const {
    const Guy& guy = Wearer();
    // Without a HUD there is nobody to ask about a dead partner, so the hold alone is enough.
    return guy.IsControlDown() && guy.isStIdleOrRes() && (!provider<IHud> || provider<IHud>->isSomeoneDies());
}

void Resurrector::ShowInUse(bool isInUse) {
    Wearer().isTryResurrectSomeone = isInUse;
    SetViews(isInUse ? Views::used : Views::none);
}

Routine Resurrector::Clone(Vec3 position) {
    // Keeps only whether a unit came, not the unit itself, which may be back in its pool after the
    // wait. The position is a copy, so it stays put when the wearer moves.
    const bool hasUnit = PoolManager::Instance()->Pull(clonerUnit, position);
    co_await Wait(timeShowClonerUnit);
    if (hasUnit && provider<IHud>) provider<IHud>->GuyFindToResurrect(position);
}

}  // namespace Varnel::Game
