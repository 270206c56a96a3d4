/*
 * Runs a level's end as a chain of states: wait for a living player, cover the level with a fade,
 * then finish the run. From there this class only waits, and the loading states are entered from
 * elsewhere or by subclasses. The fade helpers ask for the level-completed screen on every call
 * and turn to the exit's own animator only if there is none.
 */
#include "level/exits/tele_between_levels.h"

#include "core/common/layers.h"
#include "core/loading/fx_loader_view.h"
#include "level/exits/services.h"
#include "player/guy/guy.h"
#include "progression/checkpoint/save_point.h"
#include "progression/map/map_manager.h"
#include "progression/services.h"

namespace Varnel::Game {

VARNEL_REGISTER(TeleBetweenLevels);

namespace {

constexpr std::string_view FADE_PARAMETER = "Guy_Completed";
constexpr std::string_view FADE_WAIT_STATE = "Fade_complete_wait";
constexpr std::string_view FADE_OUT_STATE = "Fade_complete_out";
/// How long a continue point that cannot be stored may hold up the way on.
constexpr float SAVE_RETRY_SECONDS = 3;

}  // namespace

void TeleBetweenLevels::Describe(Type<TeleBetweenLevels>& type) {
    type.Setting("nextSceneName", &TeleBetweenLevels::nextSceneName)
        .Setting("menuSceneName", &TeleBetweenLevels::menuSceneName)
        .Setting("area", &TeleBetweenLevels::area)
        .Setting("fade", &TeleBetweenLevels::fade)
        .Setting("fadeGuyDirect", &TeleBetweenLevels::fadeGuyDirect)
        .Setting("isExitContinue", &TeleBetweenLevels::isExitContinue)
        .Readable("state", &TeleBetweenLevels::state);
}

void TeleBetweenLevels::OnOutline(Outline& outline) const { Box().Draw(outline, Position(), Colors::BLUE); }

void TeleBetweenLevels::OnCheck(Checker& checker) const {
    // Only the exit's own animator is checked for the names that the fade helpers use.
    if (fade) fade->Expect(checker, {FADE_PARAMETER}, {FADE_WAIT_STATE, FADE_OUT_STATE});
}

State TeleBetweenLevels::StIdle() {
    while (!IsGuy()) co_yield true;
    state.SetState(&TeleBetweenLevels::StWaitFade);
}

State TeleBetweenLevels::StWaitFade() {
    OnFadeStart();
    // IsGuy has just set currentGuy. The player gets this exit so that it can be reached as an
    // ILevelExit, for instance for FadeGuyDirect.
    if (currentGuy) currentGuy->teleEnteredExit = this;
    LockPause(true);
    EndLevelMusic();
    while (!isWaitFor()) co_yield true;
    state.SetState(&TeleBetweenLevels::StExit);
}

State TeleBetweenLevels::StExit() {
    // FinishLevel has to come before OnRunStored, which tells the screen that the results may now
    // be read.
    if (const Ref<MapManager> map = MapManager::instance()) map->FinishLevel();
    if (const Ref<ICompletedScreen> screen = provider<ICompletedScreen>) screen->OnRunStored();
    while (true) co_yield true;
}

State TeleBetweenLevels::StExitAndLoadNextLevel() {
    // Taken once on entry, so that all retries share one time limit.
    const float since = Time::Now();
    while (!TryLeaveFor(nextSceneName, since)) co_yield true;
    while (true) co_yield true;
}

State TeleBetweenLevels::StExitAndLoadMenu() {
    const float since = Time::Now();
    while (!TryLeaveFor(menuSceneName, since)) co_yield true;
    while (true) co_yield true;
}

bool TeleBetweenLevels::TryLeaveFor(const std::string& sceneName, float since) const {
    // The continue point is for nextSceneName even when the menu is being loaded. It is tried
    // again on each call: entered at 10 s, a failing save holds the exit until 13 s, after which
    // the error is logged and the scene loads anyway. With isExitContinue off, the scene loads on
    // the first call.
    if (isExitContinue && !SavePoint::SavePointOnlyLevel(nextSceneName)) {
        if (Time::Now() < since + SAVE_RETRY_SECONDS) return false;
        Log::Error("{}: the continue point for \"{}\" could not be stored", Object().Path(), nextSceneName);
    }
    FxLoaderView::LoadScene(sceneName);
    return true;
}

bool TeleBetweenLevels::IsGuy() {
    const Ref<Collider> found = Box().Overlap(Position(), LayersManager::LAYER_MASK_PLAYER);
    if (!found) return false;
    // Overwritten on every hit, also with null or a dead player; only a living one lets StIdle
    // move on.
    currentGuy = found->Object().Get<Guy>();
    return currentGuy && !currentGuy->isDie;
}

void TeleBetweenLevels::OnFadeStart() {
    if (const Ref<ICompletedScreen> screen = provider<ICompletedScreen>) {
        screen->OnFadeStart();
    } else if (fade) {
        fade->SetBool(FADE_PARAMETER, true);
    } else {
        Log::Error("{}: there is neither a level-completed screen nor a fade", Object().Path());
    }
}

void TeleBetweenLevels::OnFadeDone() {
    // With neither a screen nor a fade this does nothing, as OnFadeStart has already logged the
    // error.
    if (const Ref<ICompletedScreen> screen = provider<ICompletedScreen>) {
        screen->OnFadeDone();
    } else if (fade) {
        fade->SetBool(FADE_PARAMETER, false);
    }
}

bool TeleBetweenLevels::isWaitFor() const {
    const Ref<ICompletedScreen> screen = provider<ICompletedScreen>;
    // With neither a screen nor a fade the answer is true, so the exit moves on instead of waiting
    // forever. The same holds for isExit.
    return screen ? screen->isWaitFor() : !fade || fade->IsInState(FADE_WAIT_STATE);
}

bool TeleBetweenLevels::isExit() const {
    const Ref<ICompletedScreen> screen = provider<ICompletedScreen>;
    return screen ? screen->isExit() : !fade || fade->IsInState(FADE_OUT_STATE);
}

}  // namespace Varnel::Game
