#pragma once

#include "multiplayer/stage/ui_mode_levels.h"

namespace Varnel::Game {

/// Shows one of its mode panels "m_1", "m_2"... at a time. Up and down change it while the options are closed.
class UIMode : public Chooser {
public:
    UIMode() : Chooser(1.1f) {}
    static void Describe(Type<UIMode>& type);

    Ref<UIModeLevels> currentMode() const { return current ? mode[*current] : nullptr; }
    void SetCurrentMode(size_t index);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { states.Step(); }

    State StIdle();
    State StChangeUp();
    State StChangeDown();

    std::vector<Ref<UIModeLevels>> mode;
    Ref<UiImage> arrowUp, arrowDown;
    States states{this};
    std::optional<size_t> current;
};

}  // namespace Varnel::Game
