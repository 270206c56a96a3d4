#pragma once

#include <string>

#include "platform/ui/widgets.h"
#include "ui/completed/completed_ui.h"

namespace Varnel::Game {

/// A child of the level-completed screen that shows one result, once the run is stored and until the player chooses.
class IUIComplete : public Component {
public:
    static void Describe(Type<IUIComplete>& type);

protected:
    void OnFirstFrame() override;
    virtual void ShowResult() = 0;
    virtual void HideResult() {}
    /// Writes to the child "count", if there is one.
    void ShowCount(std::string text);

private:
    void OnFrame() override { states.Step(); }

    State StIdle();
    State StShowResult();
    State StHideResult();

    Ref<UiText> txt;
    Ref<CompletedUI> screen;
    States states{this};
};

class UICompleteCash : public IUIComplete {
private:
    void ShowResult() override;
};

/// Counts the parts of all runs through this level.
class UICompleteBlueprints : public IUIComplete {
public:
    static void Describe(Type<UICompleteBlueprints>& type);

private:
    void ShowResult() override;

    int blueprintAllParts = 5;
};

/// Switches on its child named like the gun that was found.
class UICompleteWeapons : public IUIComplete {
public:
    void OnCheck(Checker& checker) const override;

private:
    void OnFirstFrame() override;
    void ShowResult() override;
    void HideResult() override;

    Ref<Animator> anime;
};

}  // namespace Varnel::Game
