/*
 * Translates SDL events into the engine's own input events and queues them in the current
 * InputSystem, where they show from its next frame. Handle drops the duplicates that SDL makes
 * between mouse and touch, deals with keys, fingers and focus itself, and passes the rest to the
 * mouse and pad handlers. An open controller's place in `controllers` decides its pad number:
 * index 0 is pad 1.
 */
#include "platform/input/sdl_input.h"

#include <algorithm>
#include <optional>

#include "platform/base/log.h"
#include "platform/input/sdl_names.h"

namespace Varnel {
namespace {

void Feed(InputEvent event) { InputSystem::Current().Feed(std::move(event)); }

// Keeps the low 31 bits, so the number is not negative and cannot collide with MOUSE_FINGER, which
// is -1.
int FingerNumber(const SDL_TouchFingerEvent& event) { return static_cast<int>(event.fingerId & SDL_MAX_SINT32); }

/// SDL repeats touches as mouse events and, if asked to, the other way round.
bool IsSynthesised(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return event.motion.which == SDL_TOUCH_MOUSEID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return event.button.which == SDL_TOUCH_MOUSEID;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
        default: return false;
    }
}

}  // namespace

SdlInput::SdlInput(SDL_Window* gameWindow) : window(gameWindow) {
    // A failure costs the pads alone; keyboard, mouse and touch go on working.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("Pads are not available: {}", SDL_GetError());
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (SDL_GetTouchDevice(index) != SDL_MOUSE_TOUCHID) InputSystem::Current().NoteTouchScreen();
    }
}

SdlInput::~SdlInput() {
    // The controllers must be closed while the subsystem still runs. Left to the member's own
    // destructor, they would be closed after it had quit.
    for (auto& controller : controllers) controller.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Handle(const SDL_Event& event, Vec2 pictureSize) {
    if (IsSynthesised(event)) return;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats are dropped because, after a lost focus has released a key, a repeat would
            // count as a new press.
            if (!event.key.repeat) Feed(KeyEvent{KeyOf(event.key.keysym), event.type == SDL_KEYDOWN});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
            // SDL gives finger positions as fractions of the window: 0.5 across a picture 1920
            // wide is pixel 960.
            Feed(TouchEvent{FingerNumber(event.tfinger), Vec2(event.tfinger.x, event.tfinger.y) * pictureSize});
            break;
        case SDL_FINGERUP: Feed(TouchEndEvent{FingerNumber(event.tfinger)}); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Feed(FocusLostEvent{});
            break;
        // Both handlers see the event, and each ignores the types it does not list.
        default: HandleMouse(event, pictureSize); HandlePad(event);
    }
}

void SdlInput::UpdateCursor() const {
    SDL_ShowCursor(InputSystem::Current().IsCursorShown() ? SDL_ENABLE : SDL_DISABLE);
}

void SdlInput::HandleMouse(const SDL_Event& event, Vec2 pictureSize) const {
    const auto moveTo = [&](int x, int y) {
        // In a window 800 wide, x = 400 lands on 960 of a picture 1920 wide. The sizes start at 1
        // so that the division holds even if SDL leaves them unwritten.
        int width = 1, height = 1;
        SDL_GetWindowSize(window, &width, &height);
        Feed(MouseMoveEvent{Vec2(x, y) * pictureSize / Vec2(width, height)});
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: moveTo(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The move goes first, so that the click is read at the place where it happened.
            moveTo(event.button.x, event.button.y);
            Feed(KeyEvent{MouseKeyOf(event.button.button), event.type == SDL_MOUSEBUTTONDOWN});
            break;
        case SDL_MOUSEWHEEL: Feed(MouseWheelEvent{event.wheel.preciseY}); break;
    }
}

void SdlInput::HandlePad(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: OpenPads(); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // The pad is looked up before its controller is closed, since the lookup goes through
            // the open controllers.
            if (const int pad = PadOf(event.cdevice.which)) {
                controllers[pad - 1].reset();
                Feed(PadDisconnectEvent{pad});
                // The freed slot may go to a pad that found none before. Its connect event follows
                // the disconnect, so the old pad's buttons are released first.
                OpenPads();
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const std::optional<PadButton> button = PadButtonOf(event.cbutton.button)) {
                // A pad without a slot is sent as 0, which InputSystem ignores as not connected.
                Feed(PadButtonEvent{PadOf(event.cbutton.which), *button, event.type == SDL_CONTROLLERBUTTONDOWN});
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (const std::optional<PadAxis> axis = PadAxisOf(event.caxis.axis)) {
                // The lowest raw value, -32768, comes out slightly below -1; InputSystem clamps
                // it.
                const float value = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
                Feed(PadAxisEvent{PadOf(event.caxis.which), *axis, value});
            }
            break;
    }
}

void SdlInput::OpenPads() {
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        // Pads that already have a slot are passed over, so repeated calls do not open a pad
        // twice.
        if (!SDL_IsGameController(device) || PadOf(SDL_JoystickGetDeviceInstanceID(device))) continue;
        const auto slot = std::ranges::find_if(controllers, [](const auto& controller) { return !controller; });
        if (slot == controllers.end()) return;
        slot->reset(SDL_GameControllerOpen(device));
        // A failed open leaves the slot empty, and the next device can take it.
        if (*slot) {
            Feed(PadConnectEvent{static_cast<int>(slot - controllers.begin()) + 1});
        } else {
            Log::Warning("A pad cannot be opened: {}", SDL_GetError());
        }
    }
}

int SdlInput::PadOf(SDL_JoystickID id) const {
    for (int pad = 1; pad <= Input::PAD_SLOTS; ++pad) {
        SDL_GameController* controller = controllers[pad - 1].get();
        // Compares instance ids, which stay with a pad while it is connected, whereas device
        // indices shift as others come and go.
        if (controller && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == id) return pad;
    }
    return 0;
}

}  // namespace Varnel
