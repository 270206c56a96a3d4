/*
 * Turns touches on a screen button into a pressed state and swaps its sprite to match. Each frame
 * CheckPress looks for a touch on the button, and then the state machine moves between idle and
 * pressed.
 */
#include "input/touch/v_button.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/widgets.h"

namespace Varnel::Game {

VARNEL_REGISTER(VButton);

void VButton::Describe(Type<VButton>& description) {
    description.Setting("type", &VButton::type)
        .Setting("imageSourcePressed", &VButton::imageSourcePressed)
        .Readable("isPress", &VButton::isPress)
        .Readable("isPressDown", &VButton::isPressDown)
        .Readable("isHideButton", &VButton::isHideButton);
}

void VButton::CheckPress() {
    isPress = std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        // The button may be anywhere among the hits, so an object lying over it does not block the
        // press.
        return std::ranges::count(EventSystem::RaycastAll(touch.position), &Object(), &Ref<SceneObject>::Get) > 0;
    });
}

void VButton::OnFirstFrame() {
    // Saved here, because ShowPressed overwrites the image's sprite.
    if (const auto image = Require<UiImage>()) imageSourceNormal = image->sprite;
}

void VButton::OnFrame() {
    if (isHideButton) return;
    // Before the step, so that the states act on this frame's touches.
    CheckPress();
    states.Step();
}

State VButton::StIdle() {
    ShowPressed(false);
    while (!isPress) co_yield true;
    states.SetState(&VButton::StPressed);
}

State VButton::StPressed() {
    ShowPressed(true);
    do {
        // Yielding before the test keeps the pressed state for at least one step.
        co_yield true;
    } while (isPress);
    states.SetState(&VButton::StIdle);
}

void VButton::ShowPressed(bool isPressed) {
    isPressDown = isPressed;
    if (const auto image = Get<UiImage>()) image->sprite = isPressed ? imageSourcePressed : imageSourceNormal;
}

}  // namespace Varnel::Game
