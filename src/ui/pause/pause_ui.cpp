/*
 * Feeds button presses into the state machine of UIPauseLevel. The operations only raise flags,
 * which the overridden hooks consume when that machine asks for a request or an answer. The fast
 * restart bypasses the machine and runs as a coroutine of its own.
 */
#include "ui/pause/pause_ui.h"

#include <utility>

#include "core/loading/fx_loader_view.h"
#include "core/loading/names.h"
#include "platform/ui/event_system.h"
#include "ui/hud/touch_buttons.h"

namespace Varnel::Game {

VARNEL_REGISTER(PauseUI);

namespace {

constexpr float FADE_POLL_SECONDS = 0.05f;

Routine FastRestart(Ref<Animator> fadeDie) {
    fadeDie->SetBool(DEATH_FADE_PARAMETER, true);
    // Waits before the first test, as the animator needs time to react to the parameter.
    do {
        co_await Wait(FADE_POLL_SECONDS);
    } while (!fadeDie->IsInState(LEVEL_FADE_DARK));
    ReleaseTouchButtons();
    FxLoaderView::LoadScene(FxLoaderView::currentLevelName());
}

}  // namespace

void PauseUI::Describe(Type<PauseUI>& type) {
    type.Base<UIPauseLevel>()
        .Operation("OnButtonPause", &PauseUI::OnButtonPause)
        .Operation("OnButtonContinue", &PauseUI::OnButtonContinue)
        .Operation("OnButtonMenu", &PauseUI::OnButtonMenu)
        .Operation("OnButtonRestart", &PauseUI::OnButtonRestart)
        .Operation("OnFastButtonRestart", &PauseUI::OnFastButtonRestart);
}

void PauseUI::OnFastButtonRestart(Ref<Animator> fadeDie) {
    if (fadeDie) Start(FastRestart(fadeDie));
}

// The flag is cleared even if the pause is then refused, so an early press does not open it later.
bool PauseUI::TakePauseRequest() { return std::exchange(msgIsPause, false) || UIPauseLevel::TakePauseRequest(); }

void PauseUI::ForgetAnswers() {
    UIPauseLevel::ForgetAnswers();
    buttons = {};
}

State PauseUI::StPause() {
    const auto continueButton = Require("stripe/C");
    const auto events = EventSystem::Current();
    if (events) events->ClearSelection();
    while (events && events->Selected()) {
        events->ClearSelection();
        co_yield true;
    }

    bool wasSelected = false;
    while (!TakeAnswer(buttons)) {
        // Selects again on each frame until the button has once been seen selected. After that the
        // player is free to move the selection.
        if (events && !wasSelected) {
            wasSelected = events->Selected() == continueButton;
            if (!wasSelected) events->Select(continueButton);
        }
        co_yield true;
    }
}

}  // namespace Varnel::Game
