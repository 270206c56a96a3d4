/*
 * Turns held keys and pad directions into single menu steps, submits and cancels. A latch per
 * direction is set once a move has been used and cleared when a query finds the direction
 * released, so holding does not repeat the step. Process offers the frame to the update event,
 * then to a move, and reaches submit and cancel only if neither was used.
 */
#include "ui/menu/keyboard_input_mode.h"

#include <functional>

#include "input/bindings/input_control.h"
#include "platform/services/application.h"

namespace Varnel::Game {

VARNEL_REGISTER(KeyboardInputMode);

namespace {

constexpr float MOVE_DEAD_ZONE = 0.6f;

bool Points(const PropertyControl& set, MoveDirection direction) {
    if (direction == MoveDirection::up) return set.IsUp();
    if (direction == MoveDirection::down) return set.IsDown();
    const float x = set.HorizontalDirection().x;
    return direction == MoveDirection::left ? x < 0 : x > 0;
}

}  // namespace

void KeyboardInputMode::Describe(Type<KeyboardInputMode>& type) {
    type.Setting("allowActivationOnMobileDevice", &KeyboardInputMode::allowActivationOnMobileDevice)
        .Setting("inputActionsPerSecond", &KeyboardInputMode::inputActionsPerSecond)
        .Setting("menuManager", &KeyboardInputMode::menuManager);
}

bool KeyboardInputMode::IsSupported() const { return allowActivationOnMobileDevice || !Application::IsMobile(); }

bool KeyboardInputMode::WantsToActivate() {
    // Asked before the base class, so that the && cannot skip it: the query also clears the
    // latches of released directions.
    const bool isPushed = IsAnyPushed();
    return InputModule::WantsToActivate() && (isPushed || InputSubmit() || InputCancel());
}

void KeyboardInputMode::Activate() {
    const auto events = Get<EventSystem>();
    // Read before ClearSelection, which would lose it.
    const Ref<SceneObject> selection = events->Selected() ? events->Selected() : events->firstSelected;
    events->ClearSelection();
    events->Select(selection);
}

void KeyboardInputMode::Deactivate() { Get<EventSystem>()->ClearSelection(); }

void KeyboardInputMode::Process() {
    if (Get<EventSystem>()->SendUpdate() || SendMoveEventToSelectedObject()) return;
    SendSubmitEventToSelectedObject();
}

void KeyboardInputMode::OnFirstFrame() {
    const auto input = InputControl::instance();
    // Without an InputControl both sets stay null, and only Return and Escape still work.
    if (!input) return;
    controlJoy = input->joypad();
    controlKey = input->keyboardFirst();
}

template <class Query>
bool KeyboardInputMode::EitherSet(Query query) const {
    return (controlJoy && std::invoke(query, *controlJoy)) || (controlKey && std::invoke(query, *controlKey));
}

bool KeyboardInputMode::IsHeld(MoveDirection direction) const {
    return EitherSet([direction](const PropertyControl& set) { return Points(set, direction); });
}

bool KeyboardInputMode::IsPushed(MoveDirection direction) {
    // On a press the latch is still false, so this gives true. Once the move has been used it
    // gives false for as long as the direction is held, and a query after the release readies it
    // for the next press.
    if (IsHeld(direction)) return !Latch(direction);
    Latch(direction) = false;
    return false;
}

bool KeyboardInputMode::IsAnyPushed() {
    bool isAnyPushed = false;
    for (const auto direction : {MoveDirection::left, MoveDirection::right, MoveDirection::up, MoveDirection::down}) {
        // There is no early exit: a direction left unasked could keep its latch after the release
        // and swallow the next press.
        if (IsPushed(direction)) isAnyPushed = true;
    }
    return isAnyPushed;
}

Vec2 KeyboardInputMode::RawMoveVector() {
    const float x = IsPushed(MoveDirection::left) ? -1 : IsPushed(MoveDirection::right) ? 1 : 0;
    const float y = IsPushed(MoveDirection::up) ? 1 : IsPushed(MoveDirection::down) ? -1 : 0;
    return {x, y};
}

bool KeyboardInputMode::InputSubmit() const {
    return Input::WentDown(Key::Return) || EitherSet(&PropertyControl::IsJumpPressDown);
}

bool KeyboardInputMode::InputCancel() const {
    return Input::WentDown(Key::Escape) || EitherSet(&PropertyControl::IsBackPressDown);
}

bool KeyboardInputMode::SendMoveEventToSelectedObject() {
    const float time = Time::UnscaledNow();
    if (!AllowMoveEventProcessing(time)) return false;

    const MoveDirection direction = DirectionOf(RawMoveVector(), MOVE_DEAD_ZONE);
    const bool isUsed = Get<EventSystem>()->SendMove(direction);
    // A move that nothing used stays unlatched, so the held direction still counts as pushed in
    // the next frame.
    if (isUsed) Latch(direction) = true;
    // At 10 actions a second the next attempt waits 0.1 seconds, but a fresh push skips the wait.
    nextAction = time + 1 / inputActionsPerSecond;
    return isUsed;
}

void KeyboardInputMode::SendSubmitEventToSelectedObject() {
    const auto events = Get<EventSystem>();
    if (InputSubmit() && events->Selected()) {
        // This comes before the submit, because the button's handler may open another panel.
        // Afterwards the button would be stored in that panel's entry, and Back could not return
        // to it.
        if (menuManager) menuManager->SelectedButton(events->Selected());
        events->SendSubmit();
    }
    if (InputCancel() && events && events->Selected()) {
        if (menuManager) menuManager->Back();
        events->SendCancel();
    }
}

}  // namespace Varnel::Game
