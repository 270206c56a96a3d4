#pragma once

#include <array>

#include "core/state/singleton.h"
#include "input/recurring.h"
#include "input/touch/v_button.h"
#include "platform/ui/widgets.h"

namespace Varnel::Game {

/// How often whatever depends on AreTouchControlsWanted asks again.
inline constexpr float TOUCH_CHECK_SECONDS = 1;

/// True while no pad is connected, or the player has asked to always see the touch buttons.
bool AreTouchControlsWanted();

/// Whether the touch buttons are to be seen: on a screen that takes fingers, or when the player has asked for them.
/// A keyboard player without one keeps them, unseen, out of the way of the play.
bool AreTouchButtonsInSight();

/// The on-screen buttons of a scene, which are the children of its child "Controls".
class VControl : public SingleTemp<VControl> {
public:
    static void Describe(Type<VControl>& type);

    bool isShoot() const { return IsPressed(VButton::TypesButton::fire); }
    bool isThrow() const { return IsPressed(VButton::TypesButton::throwGun); }
    bool isJump() const { return IsPressed(VButton::TypesButton::jump); }
    /// The panel has no buttons for up and down; fire and throw stand in.
    bool isUp() const { return isShoot(); }
    bool isDown() const { return isThrow(); }
    bool isMove() const { return IsPressed(VButton::TypesButton::left) || IsPressed(VButton::TypesButton::right); }
    /// Left and right cancel out.
    Vec3 horizontalDirection() const;

    /// Freezes the buttons as they are, until OnHideOff or the next check that finds them wanted.
    void OnHideOn() { Freeze(true); }
    void OnHideOff() { Freeze(false); }
    /// Slides the panel away.
    void OnHideOn2() { Slide(false); }
    void OnHideOff2() { Slide(true); }
    void OnShowHard();

    void OnCheck(Checker& checker) const override;

private:
    static constexpr size_t BUTTON_COUNT = 5;

    void OnFirstFrame() override;
    void OnFrame() override;

    bool IsPressed(VButton::TypesButton type) const;
    void Freeze(bool isFrozen);
    void Slide(bool isShown);

    Ref<SceneObject> controls;
    /// On "Controls", if the scene gives it one; it lets the buttons be there without being seen.
    Ref<CanvasGroup> look;
    /// By type.
    std::array<Ref<VButton>, BUTTON_COUNT> buttons;
    Recurring visibilityCheck{TOUCH_CHECK_SECONDS};
};

}  // namespace Varnel::Game
