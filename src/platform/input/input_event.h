#pragma once

#include <string>
#include <variant>

#include "platform/input/input.h"

/// What devices report, whether a window, a script or a test stands behind them.
/// Pads are counted from 1, and positions are pixels from the picture's top left.
namespace Varnel {

/// Mouse buttons are keys, too.
struct KeyEvent {
    Key key = Key::None;
    bool isDown = false;
};

struct PadConnectEvent {
    int pad = 1;
    /// Every real pad arrives in one layout, so all share a name that no model-specific mapping of the game matches.
    std::string name = "Standard pad";
};

struct PadDisconnectEvent {
    int pad = 1;
};

struct PadButtonEvent {
    int pad = 1;
    PadButton button = PadButton::A;
    bool isDown = false;
};

struct PadAxisEvent {
    int pad = 1;
    PadAxis axis = PadAxis::X;
    float value = 0;
};

/// A finger has landed, or has moved while down.
struct TouchEvent {
    int finger = 0;
    Vec2 position{0};
};

struct TouchEndEvent {
    int finger = 0;
};

struct MouseMoveEvent {
    Vec2 position{0};
};

struct MouseWheelEvent {
    float notches = 0;
};

struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, PadConnectEvent, PadDisconnectEvent, PadButtonEvent, PadAxisEvent, TouchEvent,
                                TouchEndEvent, MouseMoveEvent, MouseWheelEvent, FocusLostEvent>;

}  // namespace Varnel
