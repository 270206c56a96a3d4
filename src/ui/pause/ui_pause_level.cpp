/*
 * Opens, holds and closes the pause as a state machine that steps once per frame. A request passes
 * only if CanOpen agrees; then time and sounds stop, the panel appears, and StPause polls for an
 * answer. Continue undoes all this once the panel is hidden, while exit and restart wait until the
 * screen is covered and then load a scene. Derived classes replace the sources of requests and
 * answers, and the transitions stay here.
 */
#include "ui/pause/ui_pause_level.h"

#include <algorithm>
#include <utility>

#include "core/common/tags.h"
#include "core/loading/fx_loader_view.h"
#include "input/bindings/input_control.h"
#include "level/exits/services.h"
#include "level/switches/fx_time_slow.h"
#include "player/guy/guy.h"
#include "ui/hud/gui_manager.h"
#include "ui/hud/touch_buttons.h"

namespace Varnel::Game {

VARNEL_REGISTER(UIPauseLevel);

namespace {

constexpr std::string_view PAUSE = "pause";
constexpr std::string_view IS_EXIT = "isExit";
constexpr std::string_view HIDDEN_STATE = "Pause_idle";
constexpr std::string_view SHOWN_STATE = "Pause_on";
constexpr std::string_view COVERED_STATE = "Pause_exit_end";

// A null animator counts as being in no state.
bool IsIn(Ref<Animator> animator, std::string_view state) { return animator && animator->IsInState(state); }

// One living player is enough; with no player objects the answer is false, and the pause stays
// shut.
bool isPlayersLive() {
    return std::ranges::any_of(Scene::FindAllByTag(Tags::TAG_PLAYER), [](const Ref<SceneObject>& player) {
        const auto guy = player->Get<Guy>();
        return guy && !guy->isDie;
    });
}

bool isFideStartEnd() {
    // If there is a GUIManager, its fade alone decides. The match is asked only in its absence,
    // and with neither the pause cannot open.
    if (const auto hud = GUIManager::instance()) return IsIn(hud->FideStart("FADE_start"), "Fade_end");
    if (const auto match = provider<IMatchStart>) return IsIn(match->FideStart("UIMP_DM_Start"), "Start_counter");
    return false;
}

}  // namespace

void UIPauseLevel::Describe(Type<UIPauseLevel>& type) {
    type.Setting("menuLevelName", &UIPauseLevel::menuLevelName)
        .Readable("state", &UIPauseLevel::state)
        .Readable("lockPause", &UIPauseLevel::lockPause)
        .Operation("OnShowContinue", &UIPauseLevel::OnShowContinue)
        .Operation("OnShowExit", &UIPauseLevel::OnShowExit)
        .Operation("OnShowRestore", &UIPauseLevel::OnShowRestore);
}

bool UIPauseLevel::isPauseOn() const { return IsIn(anim, SHOWN_STATE); }

bool UIPauseLevel::isIdle() const { return IsIn(anim, HIDDEN_STATE); }

bool UIPauseLevel::isExit() const { return IsIn(anim, COVERED_STATE); }

void UIPauseLevel::PauseSoundOn(float timeScale) {
    // The list is kept so that PauseSoundOff restores the very sounds changed here, and not those
    // that start later.
    heldSounds = Scene::FindAll<SoundPlayer>();
    for (const auto& sound : heldSounds) sound->SetTimeScale(timeScale);
}

void UIPauseLevel::PauseSoundOff() {
    // Taking the list leaves it empty, so a second call does nothing. A sound may have been
    // destroyed in the meantime, hence the test of each one.
    for (const auto& sound : std::exchange(heldSounds, {})) {
        if (sound) sound->ReturnToLastPitch();
    }
}

void UIPauseLevel::OnCheck(Checker& checker) const {
    // Fetched anew, because anim is set only in OnCreate.
    if (const auto panel = Get<Animator>()) {
        panel->Expect(checker, {PAUSE, IS_EXIT}, {HIDDEN_STATE, SHOWN_STATE, COVERED_STATE});
    }
}

void UIPauseLevel::OnCreate() {
    SingleTemp::OnCreate();
    // The base may have destroyed this instance, which must then not replace the registered pause
    // lock.
    if (IsDestroyed()) return;
    provider<IPauseLock> = this;
    anim = Require<Animator>();
}

void UIPauseLevel::OnFirstFrame() {
    if (anim) state.Restart(&UIPauseLevel::StIdle);
}

// The request is taken before CanOpen is asked, so one made while the pause is refused is used up.
State UIPauseLevel::StIdle() {
    ReleaseTouchButtons();
    while (!TakePauseRequest() || !CanOpen()) co_yield true;
    state.SetState(&UIPauseLevel::StShow);
}

State UIPauseLevel::StShow() {
    // Drops answers given before the pause opened, which would otherwise close it at once.
    ForgetAnswers();
    FreezeTouchButtons();
    anim->SetBool(PAUSE, true);
    Time::SetScale(0);
    PauseSoundOn(0);
    do {
        co_yield true;
    } while (!isPauseOn());
    state.SetState(&UIPauseLevel::StPause);
}

State UIPauseLevel::StPause() {
    while (!TakeAnswer(answers)) co_yield true;
}

State UIPauseLevel::StPressContinue() {
    anim->SetBool(PAUSE, false);
    // Time and sounds stay stopped until the panel is hidden, and only then can a new request be
    // heard.
    do {
        co_yield true;
    } while (!isIdle());
    Resume();
    state.SetState(&UIPauseLevel::StIdle);
}

State UIPauseLevel::StPressExit() {
    anim->SetBool(IS_EXIT, true);
    // Starts as the screen begins to cover, so the music can fade meanwhile. A restart leaves out
    // this step, and the level's track plays on.
    EndLevelMusic();
    do {
        co_yield true;
    } while (!isExit());
    LeaveFor(menuLevelName);
    while (true) co_yield true;
}

State UIPauseLevel::StPressRestore() {
    anim->SetBool(IS_EXIT, true);
    do {
        co_yield true;
    } while (!isExit());
    LeaveFor(FxLoaderView::currentLevelName());
    while (true) co_yield true;
}

bool UIPauseLevel::TakePauseRequest() {
    const auto input = InputControl::instance();
    return Input::WentDown(Key::Escape) || (input && input->controlHandling().JoyStartPress());
}

// Takes one answer per call. If continue and exit are both set, continue wins; exit stays set
// until the next opening forgets it.
bool UIPauseLevel::TakeAnswer(Answers& given) {
    if (std::exchange(given.msgContinue, false)) {
        state.SetState(&UIPauseLevel::StPressContinue);
    } else if (std::exchange(given.msgExit, false)) {
        state.SetState(&UIPauseLevel::StPressExit);
    } else if (std::exchange(given.msgRestart, false)) {
        state.SetState(&UIPauseLevel::StPressRestore);
    } else {
        return false;
    }
    return true;
}

bool UIPauseLevel::CanOpen() const {
    return !lockPause && isPlayersLive() && isFideStartEnd() && !FxTimeSlow::instance();
}

void UIPauseLevel::Resume() {
    // Sets a fixed 1 rather than the scale found on opening, so any other scale would be lost.
    Time::SetScale(1);
    PauseSoundOff();
}

void UIPauseLevel::LeaveFor(std::string_view sceneName) {
    ReleaseTouchButtons();
    // The time scale is global, so it must be restored before loading, or the next scene would
    // start frozen.
    Resume();
    FxLoaderView::LoadScene(sceneName);
}

}  // namespace Varnel::Game
