/*
 * Answers movement and letter-button questions, either for all pads together or for one player's
 * pad. ControllerHandling builds its list from the poller's add and remove events and doesn't own
 * the pads in it. Both classes use the same helpers, a letter table and three direction tests, so
 * a pad reads the same alone as in the group.
 */
#include "input/pads/controller_handling.h"

#include <algorithm>
#include <functional>

#include "input/bindings/input_control.h"
#include "input/pads/control_pad_manager.h"

namespace Varnel::Game {

namespace {

// One row ties a letter to its three queries, held as member function pointers that are called on
// whichever pad is asked.
struct LetterButton {
    using Test = bool (ControlBase::*)() const;

    std::string_view letter;
    Test held, pressed, released;
};

// IsSomeButton walks this table too, so a new row also widens what counts as some button.
constexpr LetterButton LETTER_BUTTONS[] = {
    {"A", &ControlBase::isButtonA, &ControlBase::isButtonPressA, &ControlBase::isButtonUpA},
    {"B", &ControlBase::isButtonB, &ControlBase::isButtonPressB, &ControlBase::isButtonUpB},
    {"X", &ControlBase::isButtonX, &ControlBase::isButtonPressX, &ControlBase::isButtonUpX},
    {"Y", &ControlBase::isButtonY, &ControlBase::isButtonPressY, &ControlBase::isButtonUpY},
};

// `test` selects the column, so one lookup serves held, pressed and released. The end check must
// come first: for an unknown letter such as "L", `button` points past the table and must not be
// read.
bool TestLetter(const ControlBase& pad, std::string_view letter, LetterButton::Test LetterButton::*test) {
    const auto* button = std::ranges::find(LETTER_BUTTONS, letter, &LetterButton::letter);
    return button != std::end(LETTER_BUTTONS) && std::invoke(button->*test, pad);
}

// The stick already reads 0 inside its dead zone, so its sign is enough. Left is tested first and
// wins a conflict: stick at 0.6 with d-pad left gives -1.
float Horizontal(const ControlBase& pad) {
    const float stick = pad.stickLeftHorizontal();
    if (stick < 0 || pad.isDPadLeft()) return -1;
    return stick > 0 || pad.isDPadRight() ? 1 : 0;
}

// Up and down are separate tests, so a stick pushed up with the d-pad held down makes both true.
bool PointsUp(const ControlBase& pad) { return pad.stickLeftVertical() > 0 || pad.isDPadUp(); }

bool PointsDown(const ControlBase& pad) { return pad.stickLeftVertical() < 0 || pad.isDPadDown(); }

}  // namespace

ControllerHandling::ControllerHandling(ControlPadManager* poller) {
    // Without a poller the list stays empty, and the queries answer 0, false or null.
    if (!poller) return;
    poller->evtNewControl.Add(this, &ControllerHandling::EvtAddNewControl);
    poller->evtRemoveControl.Add(this, &ControllerHandling::EvtRemoveControl);
}

template <class Test>
bool ControllerHandling::AnyPad(Test test) const {
    // Each pad is dereferenced unchecked, which relies on EvtRemoveControl taking a pad off the
    // list before its owner destroys it. std::invoke lets `test` be a lambda, a function or a
    // ControlBase member.
    return std::ranges::any_of(controls, [&](const Ref<ControlBase>& pad) { return std::invoke(test, *pad); });
}

float ControllerHandling::JoyHorizontal() const {
    for (const Ref<ControlBase>& pad : controls) {
        // A pad at rest passes the question on: readings of 0, 1 and -1 give 1.
        if (const float direction = Horizontal(*pad); direction != 0) return direction;
    }
    return 0;
}

bool ControllerHandling::JoyUp() const { return AnyPad(PointsUp); }

bool ControllerHandling::JoyDown() const { return AnyPad(PointsDown); }

bool ControllerHandling::IsButton(std::string_view letter) const {
    return AnyPad([letter](const ControlBase& pad) { return GetButttonType(pad, letter); });
}

bool ControllerHandling::IsButtonPress(std::string_view letter) const {
    return AnyPad([letter](const ControlBase& pad) { return GetButttonPressType(pad, letter); });
}

bool ControllerHandling::IsButtonUp(std::string_view letter) const {
    return AnyPad([letter](const ControlBase& pad) { return GetButttonUpType(pad, letter); });
}

bool ControllerHandling::JoyStartPress() const { return AnyPad(&ControlBase::isButtonPressStart); }

bool ControllerHandling::JoyBack() const { return AnyPad(&ControlBase::isButtonBack); }

bool ControllerHandling::IsSomeButton() const {
    // Start, Back, the shoulder buttons and the d-pad don't count here.
    return std::ranges::any_of(LETTER_BUTTONS, [this](const LetterButton& button) { return AnyPad(button.held); });
}

std::shared_ptr<MultiPlayerControl> ControllerHandling::GetMultiplayer(const InputControl& input) {
    if (!input.joypad()) return nullptr;
    for (const Ref<ControlBase>& pad : controls) {
        // Tests the press and not the hold, so keeping A down doesn't yield another control in
        // later frames.
        if (pad->isButtonPressA()) return std::make_shared<MultiPlayerControl>(*input.joypad(), *pad, *this);
    }
    return nullptr;
}

bool ControllerHandling::GetButttonType(const ControlBase& pad, std::string_view letter) {
    return TestLetter(pad, letter, &LetterButton::held);
}

bool ControllerHandling::GetButttonPressType(const ControlBase& pad, std::string_view letter) {
    return TestLetter(pad, letter, &LetterButton::pressed);
}

bool ControllerHandling::GetButttonUpType(const ControlBase& pad, std::string_view letter) {
    return TestLetter(pad, letter, &LetterButton::released);
}

void ControllerHandling::EvtAddNewControl(ControlBase& pad) {
    // Compares name and slot rather than address, so two pads of one model in different slots both
    // get in. A duplicate is neither stored nor announced.
    if (AnyPad([&pad](const ControlBase& known) { return known.Compare(&pad); })) return;
    controls.push_back(&pad);
    evtAddControl.Raise(pad);
}

void ControllerHandling::EvtRemoveControl(ControlBase& pad) {
    // Erased before the event goes on, so listeners that query this object no longer get answers
    // from the leaving pad.
    std::erase(controls, &pad);
    evtRemoveControl.Raise(pad);
}

// An empty `control` reads like a pad at rest: 0 here, and false in the queries below.
float ControllerHandlingMulti::JoyHorizontal() const { return control ? Horizontal(*control) : 0; }

bool ControllerHandlingMulti::JoyUp() const { return control && PointsUp(*control); }

bool ControllerHandlingMulti::JoyDown() const { return control && PointsDown(*control); }

bool ControllerHandlingMulti::IsButton(std::string_view letter) const {
    return control && ControllerHandling::GetButttonType(*control, letter);
}

bool ControllerHandlingMulti::IsButtonPress(std::string_view letter) const {
    return control && ControllerHandling::GetButttonPressType(*control, letter);
}

}  // namespace Varnel::Game
