#pragma once

#include "ui/pause/ui_pause_level.h"

namespace Varnel::Game {

/// The pause with buttons, for any device. It answers to its own OnButton operations, not to those of its base, and
/// selects its child "stripe/C" as it opens.
class PauseUI : public UIPauseLevel {
public:
    static void Describe(Type<PauseUI>& type);

    void OnButtonPause() { msgIsPause = true; }
    void OnButtonContinue() { buttons.msgContinue = true; }
    void OnButtonMenu() { buttons.msgExit = true; }
    void OnButtonRestart() { buttons.msgRestart = true; }
    /// Reloads the level behind the death fade, without a pause and whatever `lockPause` says.
    void OnFastButtonRestart(Ref<Animator> fadeDie);

private:
    bool TakePauseRequest() override;
    void ForgetAnswers() override;
    State StPause() override;

    Answers buttons;
    bool msgIsPause = false;
};

}  // namespace Varnel::Game
