/*
 * Collects device events between frames and turns them into a state that stays fixed for the
 * frame, apart from what EndStep notes in the latches. BeginFrame applies the queue in the order
 * it was fed, then advances the latches, and then derives the lists of released keys and touches
 * from them. That order matters, since the lists read the edges the latches have just settled.
 * EndStep must follow each physics step, because a latch may hold a short press until a step has
 * seen it.
 */
#include "platform/input/input_system.h"

#include "platform/base/time.h"

namespace Varnel {
namespace {

/// How long a hidden cursor stays in view after the mouse was last used.
constexpr int MOUSE_USE_FRAMES = 120;

const Latch AT_REST;

bool IsSlot(int pad) { return pad >= 1 && pad <= Input::PAD_SLOTS; }

}  // namespace

template <class Visit>
void InputSystem::ForEachLatch(Visit visit) {
    for (Latch& key : keys) visit(key);
    for (Pad& pad : pads) {
        for (Latch& button : pad.buttons) visit(button);
    }
    for (auto& [number, finger] : fingers) visit(finger.latch);
}

void InputSystem::BeginFrame() {
    didPointerMove = false;
    wheel = 0;
    // Counting down before the events are applied leaves a mouse used in this frame its full 120
    // frames.
    if (mouseUseFramesLeft > 0) --mouseUseFramesLeft;

    for (const InputEvent& event : pending) std::visit([this](const auto& known) { Apply(known); }, event);
    pending.clear();

    // At a time scale of 0 a latch must not wait for a physics step, or a tap made during a pause
    // would stay held until time runs again.
    const bool stepsAreRunning = Time::Scale() > 0;
    ForEachLatch([stepsAreRunning](Latch& latch) { latch.BeginFrame(stepsAreRunning); });
    ListReleasedKeys();
    ListTouches();
}

void InputSystem::EndStep() {
    ForEachLatch([](Latch& latch) { latch.EndStep(); });
}

const Latch& InputSystem::KeyState(Key key) const { return keys.at(static_cast<size_t>(key)); }

const Latch& InputSystem::ButtonState(int pad, PadButton button) const {
    return IsSlot(pad) ? pads[pad - 1].buttons[static_cast<size_t>(button)] : AT_REST;
}

float InputSystem::AxisValue(int pad, PadAxis axis) const {
    return IsSlot(pad) ? pads[pad - 1].axes[static_cast<size_t>(axis)] : 0;
}

void InputSystem::Apply(const KeyEvent& event) {
    if (event.key != Key::None) keys[static_cast<size_t>(event.key)].Report(event.isDown);
    // The mouse buttons are the last keys of the enum, so this comparison picks out just them; a
    // key added after them would count as mouse use too.
    if (event.key >= Key::Mouse0) mouseUseFramesLeft = MOUSE_USE_FRAMES;
}

void InputSystem::Apply(const PadConnectEvent& event) {
    if (!IsSlot(event.pad)) return;
    // If pad 3 connects first, the list grows to three names, and the empty ones for 1 and 2 mean
    // not connected.
    if (std::ssize(padNames) < event.pad) padNames.resize(event.pad);
    padNames[event.pad - 1] = event.name;
}

void InputSystem::Apply(const PadDisconnectEvent& event) {
    if (!IsConnected(event.pad)) return;
    padNames[event.pad - 1].clear();
    // Buttons are reported up rather than cleared, so that a held one still gives its release
    // edge.
    pads[event.pad - 1].Release();
}

void InputSystem::Apply(const PadButtonEvent& event) {
    if (IsConnected(event.pad)) pads[event.pad - 1].buttons[static_cast<size_t>(event.button)].Report(event.isDown);
}

void InputSystem::Apply(const PadAxisEvent& event) {
    if (IsConnected(event.pad)) {
        pads[event.pad - 1].axes[static_cast<size_t>(event.axis)] = Clamp(event.value, -1.0f, 1.0f);
    }
}

void InputSystem::Apply(const TouchEvent& event) {
    Finger& finger = fingers[event.finger];
    finger.latch.Report(true);
    finger.position = event.position;
    hasTouchScreen = true;
}

void InputSystem::Apply(const TouchEndEvent& event) {
    if (const auto found = fingers.find(event.finger); found != fingers.end()) found->second.latch.Report(false);
}

void InputSystem::Apply(const MouseMoveEvent& event) {
    if (event.position == mousePosition) return;
    mousePosition = event.position;
    didPointerMove = true;
    mouseUseFramesLeft = MOUSE_USE_FRAMES;
}

void InputSystem::Apply(const MouseWheelEvent& event) {
    wheel += event.notches;
    mouseUseFramesLeft = MOUSE_USE_FRAMES;
}

void InputSystem::Apply(const FocusLostEvent&) {
    ForEachLatch([](Latch& latch) { latch.Report(false); });
    for (Pad& pad : pads) pad.axes.fill(0);
}

void InputSystem::Pad::Release() {
    for (Latch& button : buttons) button.Report(false);
    axes.fill(0);
}

bool InputSystem::IsConnected(int pad) const {
    return pad >= 1 && pad <= std::ssize(padNames) && !padNames[pad - 1].empty();
}

void InputSystem::ListReleasedKeys() {
    releasedKeys.clear();
    // The order is that of the Key enum, not the order in which the keys were let go.
    for (size_t index = 0; index < keys.size(); ++index) {
        if (keys[index].WentUp()) releasedKeys.push_back(static_cast<Key>(index));
    }
}

void InputSystem::ListTouches() {
    // A finger that has already lifted is kept while its latch is held or has a press pending, so
    // a quick tap still shows as a touch.
    std::erase_if(fingers, [](const auto& entry) { return entry.second.latch.IsAtRest(); });
    touches.clear();
    for (const auto& [number, finger] : fingers) {
        if (finger.latch.IsHeld()) touches.push_back({number, finger.position});
    }
    if (KeyState(Key::Mouse0).IsHeld()) touches.push_back({MOUSE_FINGER, mousePosition});
}

}  // namespace Varnel
