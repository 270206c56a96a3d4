/*
 * Turns the buttons below "Controls" into game input and decides when they are there and seen.
 * Buttons are looked up once, on the first frame, and every input query then reads the press flag
 * of the button filed under its type. Each frame sets the panel's opacity, while a slower check
 * switches the whole panel on or off and lifts a freeze.
 */
#include "input/touch/v_control.h"

#include "input/pads/control_pad_manager.h"
#include "input/preferences/preferency.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/ui/widgets.h"

namespace Varnel::Game {

VARNEL_REGISTER(VControl);

namespace {

constexpr std::string_view SHOW = "show";

bool IsAskedToAlwaysShow() {
    const auto preferences = Preferency::instance();
    return preferences && preferences->vcontrolAlwayShow();
}

}  // namespace

bool AreTouchControlsWanted() {
    const auto poller = ControlPadManager::instance();
    // A scene without a pad manager counts as one with no pads, so touch stays available.
    return IsAskedToAlwaysShow() || !poller || poller->controllsCount() == 0;
}

bool AreTouchButtonsInSight() { return IsAskedToAlwaysShow() || Input::HasTouchScreen(); }

void VControl::Describe(Type<VControl>& type) {
    type.Readable("isShoot", &VControl::isShoot)
        .Readable("isThrow", &VControl::isThrow)
        .Readable("isJump", &VControl::isJump)
        .Readable("isMove", &VControl::isMove)
        .Operation("OnHideOn", &VControl::OnHideOn)
        .Operation("OnHideOff", &VControl::OnHideOff)
        .Operation("OnHideOn2", &VControl::OnHideOn2)
        .Operation("OnHideOff2", &VControl::OnHideOff2)
        .Operation("OnShowHard", &VControl::OnShowHard);
}

Vec3 VControl::horizontalDirection() const {
    // With both buttons held the two unit steps add up to zero, the same result as with none held.
    Vec2 direction(0);
    if (IsPressed(VButton::TypesButton::right)) direction += RIGHT;
    if (IsPressed(VButton::TypesButton::left)) direction += LEFT;
    return {direction, 0};
}

void VControl::OnShowHard() {
    OnHideOff2();
    OnHideOff();
}

void VControl::OnCheck(Checker& checker) const {
    if (const auto animator = Get<Animator>()) animator->Expect(checker, {SHOW});
}

void VControl::OnFirstFrame() {
    controls = Require("Controls");
    if (!controls) return;
    look = controls->Get<CanvasGroup>();
    for (const Ref<SceneObject>& child : controls->Children()) {
        // The enum value is the array index, so BUTTON_COUNT has to cover every value of
        // TypesButton. Of two buttons with the same type, the later child wins.
        if (const auto button = child->Get<VButton>()) buttons[static_cast<size_t>(button->type)] = button;
    }
}

void VControl::OnFrame() {
    // Runs before the timed check, so opacity follows at once while activation may lag by up to
    // TOUCH_CHECK_SECONDS.
    if (look) look->alpha = AreTouchButtonsInSight() ? 1.0f : 0.0f;
    if (!controls || !visibilityCheck.IsDue()) return;
    const bool isWanted = AreTouchControlsWanted();
    controls->SetActive(isWanted);
    // A freeze from OnHideOn therefore ends at the next check, unless the controls are unwanted
    // then.
    if (isWanted) OnHideOff();
}

bool VControl::IsPressed(VButton::TypesButton type) const {
    const Ref<VButton>& button = buttons[static_cast<size_t>(type)];
    // A type for which the panel has no button reads as not pressed.
    return button && button->isPress;
}

void VControl::Freeze(bool isFrozen) {
    for (const Ref<VButton>& button : buttons) {
        if (button) button->isHideButton = isFrozen;
    }
}

void VControl::Slide(bool isShown) {
    if (const auto animator = Require<Animator>()) animator->SetBool(SHOW, isShown);
}

}  // namespace Varnel::Game
