#pragma once

#include "core/state/states.h"
#include "multiplayer/common/chooser.h"
#include "platform/animation/animator.h"

namespace Varnel::Game {

/// The winner screen's choice between a rematch and the stage menu. It shows one of the two at a time.
class GUIMPMenu : public Chooser {
public:
    static constexpr std::string_view ANIM_MSG_SHOW = "show";

    GUIMPMenu() : Chooser(1.2f) {}
    static void Describe(Type<GUIMPMenu>& type);

    /// Plays the menu in, and locks the pause.
    void OnShow() const;
    /// The menu has fully appeared.
    bool isMenuRematchStop() const;

    void OnCheck(Checker& checker) const override;

private:
    void OnCreate() override;
    void OnFrame() override { states.Step(); }

    State StWaitForEnd();
    State StIdle();
    State StArrowUp();
    State StArrowDown();
    State StSelect();

    void Select(bool rematch);

    Ref<SceneObject> rematchEntry, exitEntry;
    Ref<UiImage> arrowUp, arrowDown;
    Ref<Animator> anim;
    States states{this};
    bool isRematch = true;
};

}  // namespace Varnel::Game
