/*
 * Translates SDL's key, mouse and controller codes into the program's own enums, keeping no state
 * between calls. A key is looked up twice at most: first by its symbol in one table of runs, then
 * by its scancode in a second table. Mouse and controller codes go through plain switches. A code
 * without a counterpart comes back as Key::None or an empty optional, so callers must expect that
 * result.
 */
#include "platform/input/sdl_names.h"

namespace Varnel {
namespace {

/// `count` consecutive codes that stand for consecutive keys.
struct KeyRun {
    // An SDL keycode in BY_SYMBOL but a scancode in BY_PLACE. The two numberings differ, so each
    // table must be searched with its own kind of code.
    int firstCode;
    Key firstKey;
    // A run may only span codes that are consecutive in SDL and in Key alike. SDL's codes for F12
    // and F13 are not adjacent, for example, so the function keys take two runs.
    int count = 1;
};

// clang-format off
constexpr KeyRun BY_SYMBOL[] = {
    {SDLK_a, Key::A, 26}, {SDLK_0, Key::Alpha0, 10}, {SDLK_F1, Key::F1, 12}, {SDLK_F13, Key::F13, 3},
    {SDLK_KP_0, Key::Keypad0}, {SDLK_KP_1, Key::Keypad1, 9}, {SDLK_KP_PERIOD, Key::KeypadPeriod},
    {SDLK_KP_DIVIDE, Key::KeypadDivide}, {SDLK_KP_MULTIPLY, Key::KeypadMultiply}, {SDLK_KP_MINUS, Key::KeypadMinus},
    {SDLK_KP_PLUS, Key::KeypadPlus}, {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_TAB, Key::Tab}, {SDLK_RETURN, Key::Return}, {SDLK_PAUSE, Key::Pause},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_SPACE, Key::Space}, {SDLK_DELETE, Key::Delete}, {SDLK_INSERT, Key::Insert},
    {SDLK_HOME, Key::Home}, {SDLK_END, Key::End}, {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_UP, Key::UpArrow}, {SDLK_DOWN, Key::DownArrow}, {SDLK_RIGHT, Key::RightArrow}, {SDLK_LEFT, Key::LeftArrow},
    {SDLK_QUOTE, Key::Quote}, {SDLK_COMMA, Key::Comma}, {SDLK_MINUS, Key::Minus}, {SDLK_PERIOD, Key::Period},
    {SDLK_SLASH, Key::Slash}, {SDLK_SEMICOLON, Key::Semicolon}, {SDLK_EQUALS, Key::Equals},
    {SDLK_LEFTBRACKET, Key::LeftBracket}, {SDLK_BACKSLASH, Key::Backslash}, {SDLK_RIGHTBRACKET, Key::RightBracket},
    {SDLK_BACKQUOTE, Key::BackQuote}, {SDLK_NUMLOCKCLEAR, Key::Numlock}, {SDLK_CAPSLOCK, Key::CapsLock},
    {SDLK_SCROLLLOCK, Key::ScrollLock}, {SDLK_PRINTSCREEN, Key::Print}, {SDLK_APPLICATION, Key::Menu},
    {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RSHIFT, Key::RightShift}, {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl}, {SDLK_LALT, Key::LeftAlt}, {SDLK_RALT, Key::RightAlt}, {SDLK_MODE, Key::RightAlt}};

// Scancodes follow the keyboard's digit row, where 0 comes after 9, so the digits need two runs
// here and only one by symbol.
constexpr KeyRun BY_PLACE[] = {
    {SDL_SCANCODE_A, Key::A, 26}, {SDL_SCANCODE_1, Key::Alpha1, 9}, {SDL_SCANCODE_0, Key::Alpha0}};
// clang-format on

template <size_t N>
Key LookUp(const KeyRun (&runs)[N], int code) {
    for (const KeyRun& run : runs) {
        // For SDLK_d the run from SDLK_a gives offset 3, and so Key::A + 3. A code below the run
        // gives a negative offset, which the next line rejects.
        const int offset = code - run.firstCode;
        if (offset >= 0 && offset < run.count) return static_cast<Key>(static_cast<int>(run.firstKey) + offset);
    }
    // KeyOf takes this value as the sign to try the other table.
    return Key::None;
}

}  // namespace

Key KeyOf(const SDL_Keysym& key) {
    const Key printed = LookUp(BY_SYMBOL, key.sym);
    // On a French layout the key that prints & has no entry by symbol, but its scancode is
    // SDL_SCANCODE_1, so it becomes Key::Alpha1.
    return printed != Key::None ? printed : LookUp(BY_PLACE, key.scancode);
}

// SDL numbers the middle button 2 and the right one 3, while here right is Mouse1 and middle
// Mouse2, so a cast or subtraction would swap them. The side buttons give Key::None.
Key MouseKeyOf(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return Key::Mouse0;
        case SDL_BUTTON_RIGHT: return Key::Mouse1;
        case SDL_BUTTON_MIDDLE: return Key::Mouse2;
        default: return Key::None;
    }
}

// The guide button and the stick clicks have no case and give an empty optional.
std::optional<PadButton> PadButtonOf(int sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
        default: return std::nullopt;
    }
}

// Only the axis is translated. Its reading keeps SDL's sign and range, in which the sticks run
// both ways from zero and the triggers from zero up.
std::optional<PadAxis> PadAxisOf(int sdlAxis) {
    switch (sdlAxis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::X;
        case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::Y;
        case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return PadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxis::RightTrigger;
        default: return std::nullopt;
    }
}

}  // namespace Varnel
