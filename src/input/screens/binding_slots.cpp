/*
 * Captures a new key or pad letter for one slot and swaps it with the slot that had it.
 * StartInputKey switches the event system off and sets isKeyActive, which the state machine,
 * stepped every frame, waits for. A capture that binds ends in UnCheck, which moves the selection
 * on and stores after a delay; a cancelled one ends in OnlyUnCheck, which stores nothing. Both
 * switch the event system back on, and so does disabling the slot in mid-capture.
 */
#include "input/screens/binding_slots.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "input/bindings/input_control.h"
#include "input/screens/binding_screen.h"
#include "platform/ui/event_system.h"

namespace Varnel::Game {

VARNEL_REGISTER(UIManagerInputJoy);
VARNEL_REGISTER(UIManagerInputKey);

namespace {

// Null while there is no InputControl, so the helpers below test it before each use.
const ControllerHandling* Pads() {
    const auto input = InputControl::instance();
    return input ? &input->controlHandling() : nullptr;
}

bool IsSomeButtonPressed() { return Pads() && Pads()->IsSomeButton(); }

bool IsPadBackHeld() { return Pads() && Pads()->JoyBack(); }

std::optional<std::string> HeldLetter() {
    // If several letters are held, the earliest in this list wins: with B and Y down, the answer
    // is B.
    for (const char* letter : {"A", "B", "X", "Y"}) {
        if (Pads() && Pads()->IsButton(letter)) return letter;
    }
    return std::nullopt;
}

/// The last key of the keyboard that went up in this frame.
std::optional<Key> ReleasedKey() {
    for (const Key key : Input::ReleasedKeys() | std::views::reverse) {
        // Choosing a slot by mouse ends in a mouse release, which must not pass for a key.
        if (key != Key::Mouse0 && key != Key::Mouse1 && key != Key::Mouse2) return key;
    }
    return std::nullopt;
}

// Escape counts when it is released, like the keys to bind, but the pad's back button as soon as
// it is held.
bool IsKeyCaptureCancelled() { return ReleasedKey() == Key::Escape || IsPadBackHeld(); }

}  // namespace

void UIInputBase::Describe(Type<UIInputBase>& type) {
    type.Setting("waitForSelectDown", &UIInputBase::waitForSelectDown)
        .Readable("isKeyActive", &UIInputBase::isKeyActive)
        .Readable("StringTxt", &UIInputBase::StringTxt)
        .Operation("StartInputKey", &UIInputBase::StartInputKey);
}

void UIInputBase::SetTxt(std::optional<Key> key) {
    // The key is kept beside the caption, since swaps compare keys and the caption is only text.
    // No key gives an empty caption.
    currentTxtCode = key;
    SetStringTxt(key ? ToText(*key) : "");
}

std::string UIInputBase::StringTxt() const {
    const auto caption = Require<UiText>("Text");
    return caption ? caption->text : "";
}

void UIInputBase::SetStringTxt(const std::string& text) {
    if (const auto caption = Require<UiText>("Text")) caption->text = text;
}

void UIInputBase::StartInputKey() {
    if (const auto events = EventSystem::Current()) {
        // Kept so that EndCapture can switch this same object on again.
        currentEvent = &events->Object();
        currentEvent->SetActive(false);
    }
    SetInsertView(true);
}

bool UIInputBase::SwapJoy(const std::string& newButton, const std::string& oldButton) {
    if (StringTxt() != newButton) return false;
    SetStringTxt(oldButton);
    return true;
}

bool UIInputBase::SwapKey(std::optional<Key> newKey, std::optional<Key> oldKey) {
    // Two empty optionals compare equal, so without the first test a slot with no key would match
    // an empty new key.
    if (!Txt() || Txt() != newKey) return false;
    SetTxt(oldKey);
    return true;
}

void UIInputBase::UnCheck() {
    EndCapture();
    // Set before the delay starts, so that OnDisable can still store the bindings if the slot is
    // switched off before GoDown gets that far.
    isStorePending = true;
    Start(GoDown());
}

void UIInputBase::OnlyUnCheck() {
    EndCapture();
    if (const auto button = Require<Selectable>()) button->Select();
}

void UIInputBase::OnDisable() {
    // Without this, leaving the screen during a capture would leave the event system off.
    if (isKeyActive) EndCapture();
    StorePending();
}

void UIInputBase::SetInsertView(bool isShown) {
    isKeyActive = isShown;
    if (const auto marker = Find("insert")) marker->SetActive(isShown);
}

void UIInputBase::EndCapture() {
    SetInsertView(false);
    // The exchange empties the reference, so a second call switches nothing on.
    if (const Ref<SceneObject> events = std::exchange(currentEvent, nullptr)) events->SetActive(true);
}

Routine UIInputBase::GoDown() {
    co_await Wait(waitForSelectDown);
    // The player may have left the screen meanwhile, and must not be pulled back into a closed one.
    if (const auto button = Require<Selectable>(); button && button->IsInteractable()) {
        // The lowest slot has no neighbour below and selects itself again.
        const Ref<Selectable> below = button->Neighbour(MoveDirection::down);
        (below ? below : button)->Select();
    }
    // Outside the test above, because the bindings are stored even if the selection could not
    // move.
    StorePending();
}

void UIInputBase::StorePending() {
    // Clearing the flag in the same step lets GoDown and OnDisable both call this, while one
    // capture is stored once.
    if (std::exchange(isStorePending, false) && canvas) canvas->SaveToProperty();
}

void UIManagerInputJoy::Check(const std::string& newButton) {
    // The swap must come first, as it needs this slot's old letter. If this slot shows A and
    // another X, capturing X gives the other A and then this one X.
    if (canvas) canvas->SwapJoy(newButton, StringTxt());
    SetStringTxt(newButton);
}

State UIManagerInputJoy::StIdle() {
    while (!isKeyActive) co_yield true;
    states.SetState(&UIManagerInputJoy::StWaitForKey);
}

State UIManagerInputJoy::StWaitForKey() {
    // The button that chose this slot must be let go first.
    while (IsSomeButtonPressed()) co_yield true;
    while (!IsSomeButtonPressed() && !Input::IsHeld(Key::Escape) && !IsPadBackHeld()) co_yield true;

    // A letter wins over a cancel held at the same time. Any other pad button that ended the wait
    // yields no letter, and so cancels too.
    if (const auto letter = HeldLetter()) {
        Check(*letter);
        UnCheck();
    } else {
        OnlyUnCheck();
    }
    states.SetState(&UIManagerInputJoy::StIdle);
}

void UIManagerInputKey::Check(Key newKey) {
    if (const auto screen = UIManagerInput::instance()) {
        for (const auto& panel : screen->keyboards) {
            // One swap is enough: the loop ends at the first panel that has a slot showing the
            // key.
            if (panel && TrySwap(*panel, newKey)) break;
        }
    }
    SetTxt(newKey);
}

State UIManagerInputKey::StIdle() {
    // The yield is the loop's step, so continue also passes through it. In the body, an idle slot
    // would loop without ever giving the frame back.
    for (;; co_yield true) {
        if (!isKeyActive) continue;
        // The release of the key that chose this slot only arms the capture.
        if (PropertyKey::IsKeyRight(ReleasedKey(), true) || IsSomeButtonPressed()) break;
        if (IsKeyCaptureCancelled()) OnlyUnCheck();
    }
    states.SetState(&UIManagerInputKey::StWaitForKey);
}

State UIManagerInputKey::StWaitForKey() {
    const auto isBindable = [this] {
        const std::optional<Key> key = ReleasedKey();
        // The key is dereferenced right after, so this relies on IsKeyRight refusing an empty key.
        return PropertyKey::IsKeyRight(key, false) && KeepsTheMenusLed(*key);
    };
    while (!isBindable() && !IsKeyCaptureCancelled()) co_yield true;

    // Asked again because a cancel ends the wait as well. A release is seen only in its own frame,
    // so there must be no yield between the wait and Check.
    if (isBindable()) {
        Check(*ReleasedKey());
        UnCheck();
    } else {
        OnlyUnCheck();
    }
    states.SetState(&UIManagerInputKey::StIdle);
}

bool UIManagerInputKey::TrySwap(InputCanvas& panel, Key newKey) {
    if (!panel.SwapKey(newKey, Txt())) return false;
    // UnCheck later saves only this slot's own panel, so a swap in another panel has to reach its
    // set now.
    panel.RewriteValues();
    return true;
}

bool UIManagerInputKey::KeepsTheMenusLed(Key newKey) const {
    const auto screen = UIManagerInput::instance();
    if (!screen) return true;
    // As Check swaps: this slot takes the new key, and the first slot of the keyboards that shows it takes the old.
    Ref<UIInputBase> swapped;
    for (const auto& panel : screen->keyboards) {
        if (panel && (swapped = panel->Showing(newKey))) break;
    }
    const auto shown = [&](const UIInputBase& slot) -> std::optional<Key> {
        // Tested before the swapped slot, so that this slot counts as showing the new key even if
        // it is the one that Showing found.
        if (&slot == this) return newKey;
        return &slot == swapped ? Txt() : slot.Txt();
    };
    return std::ranges::all_of(screen->keyboards,
                               [&](const auto& panel) { return !panel || panel->CanLeadTheMenus(shown); });
}

}  // namespace Varnel::Game
