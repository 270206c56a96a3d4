#pragma once

#include <string>

#include "core/state/singleton.h"
#include "core/state/states.h"
#include "level/exits/services.h"
#include "platform/animation/animator.h"

namespace Varnel::Game {

/// The screen that the level's exit brings up. It waits for the choice between the next level and the menu, by its
/// buttons or by a pad's A and B, and loads the scene that the exit names for it.
class CompletedUI : public SingleTemp<CompletedUI>, public ICompletedScreen {
public:
    static void Describe(Type<CompletedUI>& type);

    void OnFadeStart() override;
    void OnFadeDone() override;
    void OnRunStored() override { isRunStored = true; }
    /// A choice that comes early is taken once the screen waits for one. The menu wins a tie.
    void OnButtonMenu() { msgMenu = true; }
    void OnButtonContinue() { msgNext = true; }

    bool isWaitFor() const override;
    bool isExit() const override;
    /// From OnFadeStart until OnFadeDone.
    bool isComplete() const;
    bool IsRunStored() const { return isRunStored; }

    void OnCheck(Checker& checker) const override;

private:
    void OnCreate() override;
    void OnEnable() override { states.Restart(&CompletedUI::StIdle); }
    void OnFrame() override { states.Step(); }

    State StIdle();
    State StStarComplite();
    State StGotoMenu() { return StGoto(sceneNameMenu); }
    State StGotoNextLevel() { return StGoto(sceneNameNextLevel); }
    State StGoto(std::string sceneName);

    void ReadExit();

    std::string exitName = "Exit";

    Ref<Animator> anim;
    States states{this};
    std::string sceneNameMenu;
    std::string sceneNameNextLevel;
    bool msgMenu = false;
    bool msgNext = false;
    bool isRunStored = false;
};

}  // namespace Varnel::Game
