#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/maths.h"
#include "platform/base/text.h"

namespace Varnel {

// The names are stored in the player's bindings, so they must not change.
// clang-format off
VARNEL_ENUM(Key,
    None, Backspace, Tab, Return, Pause, Escape, Space, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, RightArrow, LeftArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15,
    Quote, Comma, Minus, Period, Slash, Semicolon, Equals, LeftBracket, Backslash, RightBracket, BackQuote,
    Numlock, CapsLock, ScrollLock, Print, Menu,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Mouse0, Mouse1, Mouse2);
// clang-format on

VARNEL_ENUM(PadButton, A, B, X, Y, LeftShoulder, RightShoulder, Start, Back, Up, Down, Left, Right);
/// Sticks run from -1 to 1, with up negative; triggers from 0 to 1.
VARNEL_ENUM(PadAxis, X, Y, RightX, RightY, LeftTrigger, RightTrigger);

struct Touch {
    int finger = 0;
    /// Pixels from the window's top left.
    Vec2 position{0};
};

/// The devices as they stood at the start of this frame. Edges hold for the whole frame, for every reader, and the
/// shortest tap reads as held until a frame and a physics step have seen it.
namespace Input {

inline constexpr int PAD_SLOTS = 4;

bool IsHeld(Key key);
bool WentDown(Key key);
bool WentUp(Key key);
/// The keys that went up in this frame, in order.
const std::vector<Key>& ReleasedKeys();

/// One name per slot that has ever been used; a slot whose pad is unplugged has the empty name.
std::vector<std::string> PadNames();
/// Buttons and axes go by names such as "1 button 0", "1 X axis" and "2 5th axis", with pads counted from 1.
/// Buttons: A B X Y 0-3, shoulders 4 and 5, Start 10, Back 11. Axes: X and Y (up is negative), right stick 3 and 4,
/// d-pad 5 and 6 (up is positive), left and right trigger 13 and 12. Whatever is absent reads as 0.
bool IsButtonHeld(std::string_view name);
bool ButtonWentDown(std::string_view name);
bool ButtonWentUp(std::string_view name);
float Axis(std::string_view name);
/// The same without names. Pads are counted from 1 here, too.
bool IsHeld(int pad, PadButton button);
bool WentDown(int pad, PadButton button);
float Axis(int pad, PadAxis axis);

/// The held left mouse button counts as a touch.
const std::vector<Touch>& Touches();
/// Whether the system has a screen that takes fingers, or a finger has touched the screen. The mouse does not count.
bool HasTouchScreen();
/// Pixels from the window's top left.
Vec2 MousePosition();
bool DidPointerMove();
/// The notches turned since the last frame; away from the user is positive.
float MouseWheel();
/// A hidden cursor still shows while the mouse is in use.
void SetCursorVisible(bool visible);

}  // namespace Input

}  // namespace Varnel
