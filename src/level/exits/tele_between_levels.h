#pragma once

#include <string>

#include "core/common/area.h"
#include "core/loading/names.h"
#include "core/state/states.h"
#include "platform/animation/animator.h"
#include "player/services/teleports.h"

namespace Varnel::Game {

class Guy;

/// The end of a level. It walks the first living player in its box out behind a fade and stores the run. The
/// level-completed screen leads on from there, so the level has to have one.
class TeleBetweenLevels : public Component, public ILevelExit {
public:
    static void Describe(Type<TeleBetweenLevels>& type);

    SideDirect FadeGuyDirect() const override { return fadeGuyDirect; }

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

    std::string nextSceneName;
    std::string menuSceneName{MAIN_MENU_SCENE};

protected:
    /// What follows once the fade has covered the level.
    virtual State StExit();
    virtual State StExitAndLoadNextLevel();
    State StExitAndLoadMenu();

    // The fade is that of the level-completed screen if there is one, else the exit's own.
    void OnFadeDone();
    bool isExit() const;

    States state{this};

private:
    void OnCreate() override { state.Restart(&TeleBetweenLevels::StIdle); }
    void OnFrame() override { state.Step(); }

    State StIdle();
    State StWaitFade();

    Area Box() const { return {Vec2(0), area}; }
    /// Also sets `currentGuy`.
    bool IsGuy();
    void OnFadeStart();
    bool isWaitFor() const;
    /// Loads the scene, after the continue point if one is asked for. False while that is still being tried.
    bool TryLeaveFor(const std::string& sceneName, float since) const;

    /// The full size of the box, which is centred on the object.
    Vec2 area{0};
    Ref<Animator> fade;
    SideDirect fadeGuyDirect = SideDirect::left;
    /// An exit that loads a scene itself first saves the start of the next level as the game to continue.
    bool isExitContinue = false;

    Ref<Guy> currentGuy;
};

}  // namespace Varnel::Game
