#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/loading/names.h"
#include "core/sound/sound_players.h"
#include "core/state/singleton.h"
#include "core/state/states.h"
#include "platform/animation/animator.h"
#include "progression/services.h"

namespace Varnel::Game {

/// The HUD of a versus match, whose countdown holds the pause back: `provider<IMatchStart>`.
class IMatchStart {
public:
    /// The animator of the HUD's child of that name.
    virtual Ref<Animator> FideStart(std::string_view name) = 0;

protected:
    ~IMatchStart() = default;
};

/// Stops the game on Escape or a pad's Start, shows its panel and waits for an answer: continue, exit or restart.
/// The panel is the animator on its own object, which must run on unscaled time.
class UIPauseLevel : public SingleTemp<UIPauseLevel>, public IPauseLock {
public:
    static void Describe(Type<UIPauseLevel>& type);

    // Of several answers in one frame the first here wins. Those given outside a pause are forgotten.
    void OnShowContinue() { answers.msgContinue = true; }
    void OnShowExit() { answers.msgExit = true; }
    void OnShowRestore() { answers.msgRestart = true; }

    /// The panel is fully shown.
    bool isPauseOn() const;
    /// The panel is hidden.
    bool isIdle() const;

    /// Keeps the pause from opening; it does not close an open one.
    void SetLockPause(bool isLocked) override { lockPause = isLocked; }

    void PauseSoundOn(float timeScale);
    void PauseSoundOff();

    void OnCheck(Checker& checker) const override;

protected:
    struct Answers {
        bool msgContinue = false;
        bool msgExit = false;
        bool msgRestart = false;
    };

    /// Whether the player asks for the pause in this frame. A refused request is not kept.
    virtual bool TakePauseRequest();
    virtual void ForgetAnswers() { answers = {}; }
    virtual State StPause();
    /// Hands over to the state for the foremost answer, if there is one.
    bool TakeAnswer(Answers& given);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { state.Step(); }

    State StIdle();
    State StShow();
    State StPressContinue();
    State StPressExit();
    State StPressRestore();

    bool CanOpen() const;
    bool isExit() const;
    void Resume();
    void LeaveFor(std::string_view sceneName);

    std::string menuLevelName{MAIN_MENU_SCENE};

    Ref<Animator> anim;
    States state{this, false};
    std::vector<Ref<SoundPlayer>> heldSounds;
    Answers answers;
    bool lockPause = false;
};

}  // namespace Varnel::Game
