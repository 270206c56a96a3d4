/*
 * Feeds random input to the game, frame by frame, and stops with an error if an object's position
 * is no longer finite. All choices come from one Generator, so for a given display size the seed
 * fixes the sequence of events, and adding or dropping a draw shifts those that follow.
 */
#include "monkey.h"

#include <array>

#include "platform/base/random.h"
#include "platform/input/input_system.h"
#include "platform/render/display.h"
#include "platform/scene/component.h"

namespace Varnel::Play {
namespace {

// About three events in ten frames.
constexpr float EVENT_CHANCE_PER_FRAME = 0.3f;
constexpr int FRAMES_BETWEEN_CHECKS = 20;

/// Listed by how often they should come: it heads right more than left, so that it gets somewhere. The first keyboard
/// set comes most, and each other one has its keys to go right, jump and fire.
constexpr std::array KEYS{Key::RightArrow, Key::RightArrow, Key::Space,   Key::Space,     Key::Space, Key::X,
                          Key::X,          Key::LeftArrow,  Key::UpArrow, Key::DownArrow, Key::C,     Key::Return,
                          Key::F,          Key::G,          Key::D,       Key::L,         Key::U,     Key::O,
                          Key::Keypad6,    Key::Keypad0,    Key::Keypad7, Key::Mouse0};

InputEvent RandomEvent(Generator& random) {
    const auto pick = [&random](const auto& choices) { return choices[random.Next() % choices.size()]; };
    const bool coin = random.Next() % 2 == 0;
    const int pad = 1 + static_cast<int>(random.Next() % Input::PAD_SLOTS);
    const Vec2 point = Vec2{random.Value(), random.Value()} * Display::Size();

    // The bounds are cumulative: 0.01 to 0.03 gives a pad a 2% chance to connect, against 1% to
    // disconnect, and the keys get the 63% above 0.37.
    const float roll = random.Value();
    if (roll < 0.01f) return PadDisconnectEvent{pad};
    if (roll < 0.03f) return PadConnectEvent{pad};
    if (roll < 0.04f) return FocusLostEvent{};
    if (roll < 0.06f) return KeyEvent{Key::Escape, coin};
    if (roll < 0.09f) return coin ? InputEvent(TouchEvent{pad, point}) : TouchEndEvent{pad};
    if (roll < 0.12f) return MouseMoveEvent{point};
    if (roll < 0.22f) return PadAxisEvent{pad, coin ? PadAxis::X : PadAxis::Y, random.Range(-1, 1)};
    if (roll < 0.37f) return PadButtonEvent{pad, pick(EnumValues<PadButton>()), coin};
    const Key key = pick(KEYS);
    // Other keys go down half the time, the right arrow three quarters of it: by the coin, or by a
    // second draw when the coin fails.
    return KeyEvent{key, coin || (key == Key::RightArrow && random.Next() % 2 == 0)};
}

void RefuseLostObjects() {
    Scene::Root().Walk([](const SceneObject& object) {
        const Vec3 position = object.Position();
        // One NaN or infinity makes the sum non-finite, so a single test covers all three.
        if (!std::isfinite(position.x + position.y + position.z)) {
            throw DataError(fmt::format("\"{}\" is at {}", object.Path(), ToText(position)));
        }
        return object.IsActive();
    });
}

}  // namespace

State Monkey(int frames, uint32_t seed) {
    Generator random(seed);
    for (int frame = 0; frame < frames; ++frame) {
        if (random.Value() < EVENT_CHANCE_PER_FRAME) InputSystem::Current().Feed(RandomEvent(random));
        // Runs at frames 0, 20, 40 and so on; an error here ends the routine before its closing
        // event.
        if (frame % FRAMES_BETWEEN_CHECKS == 0) RefuseLostObjects();
        co_yield true;
    }
    // Keys may still be down, as presses and releases are drawn independently. No yield follows,
    // so it is left to the next frame that the caller runs.
    InputSystem::Current().Feed(FocusLostEvent{});
}

}  // namespace Varnel::Play
