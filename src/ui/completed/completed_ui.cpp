/*
 * Takes the player from a finished level to the next scene. Enabling starts StIdle, which reads
 * the scene names from the exit and waits until the screen is shown; StStarComplite then waits for
 * a choice, and StGoto fades out and loads. The animator's states pace these steps, so without an
 * animator the machine stays in StIdle.
 */
#include "ui/completed/completed_ui.h"

#include <utility>

#include "core/loading/fx_loader_view.h"
#include "core/loading/names.h"
#include "input/bindings/input_control.h"
#include "level/exits/tele_between_levels.h"
#include "player/services/progress.h"
#include "ui/hud/touch_buttons.h"

namespace Varnel::Game {

VARNEL_REGISTER(CompletedUI);

namespace {

constexpr std::string_view COMPLETED = "Guy_Completed";
constexpr std::string_view SHOWN_STATE = "Fade_complete_wait";
constexpr std::string_view GONE_STATE = "Fade_complete_out";

bool AnyPadHolds(std::string_view letter) {
    const auto input = InputControl::instance();
    return input && input->controlHandling().IsButton(letter);
}

}  // namespace

void CompletedUI::Describe(Type<CompletedUI>& type) {
    type.Setting("exitName", &CompletedUI::exitName)
        .Readable("state", &CompletedUI::states)
        .Operation("OnButtonMenu", &CompletedUI::OnButtonMenu)
        .Operation("OnButtonContinue", &CompletedUI::OnButtonContinue);
}

void CompletedUI::OnFadeStart() {
    if (anim) anim->SetBool(COMPLETED, true);
}

void CompletedUI::OnFadeDone() {
    if (anim) anim->SetBool(COMPLETED, false);
}

bool CompletedUI::isWaitFor() const { return anim && anim->IsInState(SHOWN_STATE); }

bool CompletedUI::isExit() const { return anim && anim->IsInState(GONE_STATE); }

bool CompletedUI::isComplete() const { return anim && anim->GetBool(COMPLETED); }

void CompletedUI::OnCheck(Checker& checker) const {
    if (const auto fade = Get<Animator>()) fade->Expect(checker, {COMPLETED}, {SHOWN_STATE, GONE_STATE});
}

void CompletedUI::OnCreate() {
    SingleTemp::OnCreate();
    // An object that the base call left destroyed must not become the provider.
    if (IsDestroyed()) return;
    provider<ICompletedScreen> = this;
    anim = Require<Animator>();
}

State CompletedUI::StIdle() {
    ReleaseTouchButtons();
    ReadExit();
    while (!isWaitFor()) co_yield true;
    states.SetState(&CompletedUI::StStarComplite);
    if (const auto adverts = provider<IAdverts>) adverts->ShowInterstitial();
}

State CompletedUI::StStarComplite() {
    FreezeTouchButtons();
    while (true) {
        // Reading a message also clears it, so one press is used once.
        if (std::exchange(msgMenu, false) || AnyPadHolds("B")) co_return states.SetState(&CompletedUI::StGotoMenu);
        if (std::exchange(msgNext, false) || AnyPadHolds("A")) co_return states.SetState(&CompletedUI::StGotoNextLevel);
        co_yield true;
    }
}

// Taken by value: the coroutine keeps its own copy across its yields and may replace it below.
State CompletedUI::StGoto(std::string sceneName) {
    OnFadeDone();
    // Yields before the first test, so that the animator gets a frame to react to the cleared
    // bool.
    do {
        co_yield true;
    } while (!isExit());
    if (sceneName.empty()) {
        Log::Error("{}: no exit \"{}\" names the scene to go on to", Object().Path(), exitName);
        sceneName = MAIN_MENU_SCENE;
    }
    ReleaseTouchButtons();
    // Asked for once: the loop below keeps the state alive without doing anything more.
    FxLoaderView::LoadScene(sceneName);
    while (true) co_yield true;
}

void CompletedUI::ReadExit() {
    const auto exitObject = Scene::FindByName(exitName);
    const auto exit = exitObject ? exitObject->Get<TeleBetweenLevels>() : nullptr;
    // The names stay as they were, empty at first, and StGoto replaces an empty one with the main
    // menu.
    if (!exit) return;
    sceneNameMenu = exit->menuSceneName;
    sceneNameNextLevel = exit->nextSceneName;
}

}  // namespace Varnel::Game
