/*
 * Turns lines of input into events for the current InputSystem. Each parser reads its words up
 * front and returns an Action; a single event goes through Feeding, which takes no frame, and a
 * press goes through the Press coroutine, which spans several. A "down" gets no release of its
 * own: a later line has to feed it.
 */
#include <fmt/format.h>

#include "command.h"
#include "monkey.h"
#include "objects.h"
#include "platform/base/random.h"
#include "platform/input/input_system.h"
#include "platform/ui/layout.h"
#include "run.h"

/// The verbs that stand in for the player's hands.
namespace Varnel::Play {
namespace {

constexpr int PRESS_FRAMES = 3;

VARNEL_ENUM(PadAction, connect, disconnect, down, up, press, axis);
VARNEL_ENUM(TouchAction, down, move, up);

void Feed(const InputEvent& event) { InputSystem::Current().Feed(event); }

Action Feeding(InputEvent event) {
    return AtOnce([event] { Feed(event); });
}

/// Ends with the frame that sees the release.
State Press(InputEvent down, InputEvent up) {
    Feed(down);
    // With 3 frames held and one more after the release, a press takes 4 frames.
    for (int held = 0; held < PRESS_FRAMES; ++held) co_yield true;
    Feed(up);
    co_yield true;
}

Action Pressing(InputEvent down, InputEvent up) {
    return [down, up](Run&) { return Press(down, up); };
}

Action DownVerb(Line& line) { return Feeding(KeyEvent{line.Take<Key>("a key"), true}); }

Action UpVerb(Line& line) { return Feeding(KeyEvent{line.Take<Key>("a key"), false}); }

Action PressVerb(Line& line) {
    const Key key = line.Take<Key>("a key");
    return Pressing(KeyEvent{key, true}, KeyEvent{key, false});
}

Action PadVerb(Line& line) {
    const int pad = line.Take<int>("the pad's number");
    if (pad < 1 || pad > Input::PAD_SLOTS) throw DataError(fmt::format("pads go from 1 to {}", Input::PAD_SLOTS));

    const auto action = line.Take<PadAction>("what the pad does");
    if (action == PadAction::connect) return Feeding(PadConnectEvent{pad});
    if (action == PadAction::disconnect) return Feeding(PadDisconnectEvent{pad});
    if (action == PadAction::axis) {
        // Braces fix the order: the axis is taken from the line before its value, as in "pad 1
        // axis X 0.5".
        return Feeding(PadAxisEvent{pad, line.Take<PadAxis>("an axis"), line.Take<float>("the axis's value")});
    }
    const auto button = line.Take<PadButton>("a button");
    // Only down, up and press are left here, so what is neither press nor down is a release.
    if (action != PadAction::press) return Feeding(PadButtonEvent{pad, button, action == PadAction::down});
    return Pressing(PadButtonEvent{pad, button, true}, PadButtonEvent{pad, button, false});
}

Action TouchVerb(Line& line) {
    const int finger = line.Take<int>("the finger's number");
    if (line.Take<TouchAction>("what the finger does") == TouchAction::up) return Feeding(TouchEndEvent{finger});
    return Feeding(TouchEvent{finger, line.TakePoint()});
}

Action MouseVerb(Line& line) { return Feeding(MouseMoveEvent{line.TakePoint()}); }

Action ClickVerb(Line& line) {
    return [path = line.Take("an object's path")](Run&) -> State {
        const SceneObject& target = RequireObject(path);
        if (!target.IsActive()) throw DataError(fmt::format("\"{}\" is not active", path));
        Feed(MouseMoveEvent{Placement::Of(target).ScreenBounds().Center()});
        // Lets a frame see the pointer in its new place before the button goes down.
        co_yield true;
        // Drives the inner coroutine by hand and passes its frames on, so that the line ends only
        // when the press has.
        for (State click = Press(KeyEvent{Key::Mouse0, true}, KeyEvent{Key::Mouse0, false}); click.Advance();) {
            co_yield true;
        }
    };
}

Action MonkeyVerb(Line& line) {
    // The seed is drawn as the line starts to run, not when the script is read.
    return [frames = FramesIn(line.Take<float>("the seconds"))](Run&) { return Monkey(frames, Random::ClockTicks()); };
}

constexpr Verb VERBS[] = {{"down", DownVerb},   {"up", UpVerb},       {"press", PressVerb}, {"pad", PadVerb},
                          {"touch", TouchVerb}, {"mouse", MouseVerb}, {"click", ClickVerb}, {"monkey", MonkeyVerb}};

}  // namespace

std::span<const Verb> InputVerbs() { return VERBS; }

}  // namespace Varnel::Play
