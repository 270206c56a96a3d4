/*
 * Answers the game's questions about input by passing them to the current InputSystem, and keeps
 * no state of its own. Buttons and axes can also be asked for by a text name, which is taken apart
 * from the front on each call: pad number, fixed words, then a control number. A name that does
 * not parse reads as at rest or 0 and raises no error.
 */
#include "platform/input/input.h"

#include <charconv>
#include <optional>

#include "platform/input/input_system.h"

namespace Varnel::Input {
namespace {

InputSystem& Devices() { return InputSystem::Current(); }

/// Takes a number off the front of `text`; -1 when none stands there.
int TakeNumber(std::string_view& text) {
    // from_chars leaves `number` untouched on failure. Without digits the text stays whole; digits
    // too large for an int are still removed, yet -1 comes back.
    int number = -1;
    text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), number).ptr - text.data());
    return number;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<PadButton> NumberedButton(int number) {
    switch (number) {
        case 0: return PadButton::A;
        case 1: return PadButton::B;
        case 2: return PadButton::X;
        case 3: return PadButton::Y;
        case 4: return PadButton::LeftShoulder;
        case 5: return PadButton::RightShoulder;
        case 10: return PadButton::Start;
        case 11: return PadButton::Back;
        default: return std::nullopt;
    }
}

Latch NamedButton(std::string_view name) {
    // "1 button 0" gives pad 1, loses " button ", and leaves 0, which is PadButton::A. Leftover
    // text, as in "1 button 0x", makes the name invalid. A missing pad number becomes -1, which is
    // no slot and so reads as at rest.
    const int pad = TakeNumber(name);
    if (!TakePrefix(name, " button ")) return {};
    const std::optional<PadButton> button = NumberedButton(TakeNumber(name));
    return button && name.empty() ? Devices().ButtonState(pad, *button) : Latch();
}

float ButtonPair(int pad, PadButton negative, PadButton positive) {
    // Makes an axis of two buttons: -1, 0 or 1, and 0 when both are held.
    return static_cast<float>(IsHeld(pad, positive) - IsHeld(pad, negative));
}

float NumberedAxis(int pad, int number) {
    switch (number) {
        case 3: return Axis(pad, PadAxis::RightX);
        case 4: return Axis(pad, PadAxis::RightY);
        case 5: return ButtonPair(pad, PadButton::Left, PadButton::Right);
        case 6: return ButtonPair(pad, PadButton::Down, PadButton::Up);
        case 12: return Axis(pad, PadAxis::RightTrigger);
        case 13: return Axis(pad, PadAxis::LeftTrigger);
        default: return 0;
    }
}

}  // namespace

bool IsHeld(Key key) { return Devices().KeyState(key).IsHeld(); }
bool WentDown(Key key) { return Devices().KeyState(key).WentDown(); }
bool WentUp(Key key) { return Devices().KeyState(key).WentUp(); }
// The list is rebuilt in place when the next input frame begins, so a caller that needs it longer
// must copy it.
const std::vector<Key>& ReleasedKeys() { return Devices().ReleasedKeys(); }

std::vector<std::string> PadNames() { return Devices().PadNames(); }
bool IsButtonHeld(std::string_view name) { return NamedButton(name).IsHeld(); }
bool ButtonWentDown(std::string_view name) { return NamedButton(name).WentDown(); }
bool ButtonWentUp(std::string_view name) { return NamedButton(name).WentUp(); }

float Axis(std::string_view name) {
    const int pad = TakeNumber(name);
    if (!TakePrefix(name, " ")) return 0;
    if (name == "X axis") return Axis(pad, PadAxis::X);
    if (name == "Y axis") return Axis(pad, PadAxis::Y);
    // "2 5th axis" arrives here as "5th axis": 5 is taken, "th axis" must remain, and the d-pad's
    // left and right buttons of pad 2 answer. No other ending matches, so axis 3 goes by "3th
    // axis".
    const int number = TakeNumber(name);
    return name == "th axis" ? NumberedAxis(pad, number) : 0;
}

bool IsHeld(int pad, PadButton button) { return Devices().ButtonState(pad, button).IsHeld(); }
bool WentDown(int pad, PadButton button) { return Devices().ButtonState(pad, button).WentDown(); }
float Axis(int pad, PadAxis axis) { return Devices().AxisValue(pad, axis); }

const std::vector<Touch>& Touches() { return Devices().Touches(); }
bool HasTouchScreen() { return Devices().HasTouchScreen(); }
Vec2 MousePosition() { return Devices().MousePosition(); }
bool DidPointerMove() { return Devices().DidPointerMove(); }
float MouseWheel() { return Devices().MouseWheel(); }
void SetCursorVisible(bool visible) { Devices().SetCursorVisible(visible); }

}  // namespace Varnel::Input
