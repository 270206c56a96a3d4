#pragma once

#include "core/state/singleton.h"
#include "multiplayer/common/modes_document.h"
#include "platform/animation/animator.h"

namespace Varnel::Game {

class UIModeMatch;

/// The stage menu's options panel, with a page for each match type among its children.
/// While it is closed, back returns to the main menu.
class UIModeOptions : public SingleTemp<UIModeOptions> {
public:
    static void Describe(Type<UIModeOptions>& type);
    /// The whole panel, which opens on a player's choice of a match type.
    void ListNeeds(Needs& needs) const override;

    void OnShowMatch(MatchTypes type);
    /// True from the moment the panel is asked to open until it is asked to close.
    bool isVisible() const;
    void SetIsVisible(bool isShown);
    bool isShowAnimState() const;
    bool isHideAnimState() const;
    /// Fades the menu out, ends its music and loads that scene. Only the first request counts.
    void LeaveFor(std::string_view sceneName);

    void OnCheck(Checker& checker) const override;

    /// Read once, and shared by the pages.
    Modesdoc modes;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    Routine FadeTo(std::string sceneName);

    Ref<UIModeMatch> death, race;
    Ref<Animator> anim;
    Ref<Animator> fadeOut;
    bool waitForFadeOut = false;
};

}  // namespace Varnel::Game
