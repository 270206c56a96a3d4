#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/base/service.h"
#include "platform/input/input_event.h"
#include "platform/input/latch.h"

namespace Varnel {

/// Turns the devices' events into the state that Input answers from.
class InputSystem : public Service<InputSystem> {
public:
    /// The finger that the held left mouse button appears as.
    static constexpr int MOUSE_FINGER = -1;

    /// The event shows from the next frame on.
    void Feed(InputEvent event) { pending.push_back(std::move(event)); }
    /// Whether events have been fed that the next frame will show.
    bool HasPending() const { return !pending.empty(); }
    void BeginFrame();
    void EndStep();

    const Latch& KeyState(Key key) const;
    /// A pad that is not there has everything at rest.
    const Latch& ButtonState(int pad, PadButton button) const;
    float AxisValue(int pad, PadAxis axis) const;
    const std::vector<Key>& ReleasedKeys() const { return releasedKeys; }
    const std::vector<std::string>& PadNames() const { return padNames; }
    const std::vector<Touch>& Touches() const { return touches; }
    bool HasTouchScreen() const { return hasTouchScreen; }
    /// The system reports a screen that takes fingers.
    void NoteTouchScreen() { hasTouchScreen = true; }

    Vec2 MousePosition() const { return mousePosition; }
    bool DidPointerMove() const { return didPointerMove; }
    float MouseWheel() const { return wheel; }
    void SetCursorVisible(bool visible) { isCursorWanted = visible; }
    bool IsCursorShown() const { return isCursorWanted || mouseUseFramesLeft > 0; }

private:
    static constexpr size_t KEY_COUNT = static_cast<size_t>(Key::Mouse2) + 1;

    struct Pad {
        std::array<Latch, static_cast<size_t>(PadButton::Right) + 1> buttons;
        std::array<float, static_cast<size_t>(PadAxis::RightTrigger) + 1> axes{};

        void Release();
    };

    struct Finger {
        Latch latch;
        Vec2 position{0};
    };

    void Apply(const KeyEvent& event);
    void Apply(const PadConnectEvent& event);
    void Apply(const PadDisconnectEvent& event);
    void Apply(const PadButtonEvent& event);
    void Apply(const PadAxisEvent& event);
    void Apply(const TouchEvent& event);
    void Apply(const TouchEndEvent& event);
    void Apply(const MouseMoveEvent& event);
    void Apply(const MouseWheelEvent& event);
    void Apply(const FocusLostEvent& event);

    bool IsConnected(int pad) const;
    template <class Visit>
    void ForEachLatch(Visit visit);
    void ListReleasedKeys();
    void ListTouches();

    std::vector<InputEvent> pending;
    std::array<Latch, KEY_COUNT> keys;
    std::array<Pad, Input::PAD_SLOTS> pads;
    std::map<int, Finger> fingers;

    std::vector<Key> releasedKeys;
    std::vector<std::string> padNames;
    std::vector<Touch> touches;

    Vec2 mousePosition{0};
    bool didPointerMove = false;
    float wheel = 0;
    bool isCursorWanted = true;
    int mouseUseFramesLeft = 0;
    bool hasTouchScreen = false;
};

}  // namespace Varnel
