/*
 * Replaces single states of the ordinary exit. The two quiet exits open the fade themselves, wait
 * for it to finish, stay for the length of the music's end and then load a scene through the base
 * class. The co-op exit changes only the loading step.
 */
#include "level/exits/exit_variants.h"

#include "core/loading/fx_loader_view.h"
#include "level/exits/co_op_snapshot.h"
#include "level/exits/services.h"

namespace Varnel::Game {

VARNEL_REGISTER(TeleBetweenLevelsQuiet);
VARNEL_REGISTER(TeleBtwQuietCoOp);
VARNEL_REGISTER(TeleBetweenLevelsCoOp);

namespace {

/// From the end of the fade to the load. The music dies away in it.
constexpr float QUIET_SECONDS = 2;

}  // namespace

// Does not call the base StExit, so the map's FinishLevel is not reached on this way out.
State TeleBetweenLevelsQuiet::StExit() {
    OnFadeDone();
    EndLevelMusic();
    do {
        co_yield true;
    } while (!isExit());

    const float deadline = Time::Now() + QUIET_SECONDS;
    while (Time::Now() < deadline) co_yield true;
    state.SetState(&TeleBetweenLevelsQuiet::StExitAndLoadMenu);
}

State TeleBtwQuietCoOp::StExit() {
    OnFadeDone();
    EndLevelMusic();
    // Done before the wait, so the party knows its next level well before that loads.
    HandOverParty();
    do {
        co_yield true;
    } while (!isExit());

    // Must come before the load, because the snapshot survives only a scene whose name it holds.
    TeleBtwQuietCoOpStarter::Replace().SaveStart(nextSceneName);
    const float deadline = Time::Now() + QUIET_SECONDS;
    while (Time::Now() < deadline) co_yield true;
    state.SetState(&TeleBtwQuietCoOp::StExitAndLoadNextLevel);
}

void TeleBtwQuietCoOp::HandOverParty() const {
    const Ref<ICoOpParty> party = provider<ICoOpParty>;
    // Without a party neither the level nor the cash is passed on, but the exit still goes ahead.
    if (!party) return Log::Error("{}: there is no co-op party to hand over", Object().Path());
    const Ref<ICoOpCash> cash = provider<ICoOpCash>;
    if (!cash) Log::Error("{}: there is no co-op HUD, so no cash is carried over", Object().Path());
    party->SetMultiLevel(nextSceneName);
    party->CarryCash(nextSceneName, cash ? cash->cashCount() : 0);
}

State TeleBetweenLevelsCoOp::StExitAndLoadNextLevel() {
    // The route ends here, so the snapshot of its last level is dropped before the next scene can
    // read it.
    TeleBtwQuietCoOpStarter::OnDestroyStarter();
    if (const Ref<ICoOpParty> party = provider<ICoOpParty>) party->SetMultiLevel(nextSceneName);
    FxLoaderView::LoadScene(nextSceneName);
    while (true) co_yield true;
}

}  // namespace Varnel::Game
