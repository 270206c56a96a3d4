#pragma once

#include "core/state/singleton.h"

namespace Varnel::Game {

/// Continues the saved game. It reads the stored document afresh for every question.
class SaveDatasManager : public SingleDontDestroy<SaveDatasManager> {
public:
    static void Describe(Type<SaveDatasManager>& type);

    /// There is a checkpoint or the start of a level to continue from, and it is a level of the campaign that this
    /// scene offers. Without a campaign there is nothing to continue.
    bool isSavePoint() const;
    /// Has the menu load that level. Without a saved game it does nothing.
    void OnLoadContinue();

private:
    void OnCreate() override;
};

/// Makes the button on its object interactable if there is a game to continue.
class UIContinueSavePoint : public Component {
public:
    static void Describe(Type<UIContinueSavePoint>& type);

    void OnContinue();

private:
    void OnFirstFrame() override;
};

}  // namespace Varnel::Game
