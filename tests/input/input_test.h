#pragma once

#include "platform/input/input_system.h"
#include "platform/storage/store.h"
#include "support/engine_test.h"

namespace Varnel::Game {

/// Starts the input managers on demand, and works the devices.
class InputTest : public EngineTest {
protected:
    /// Long enough for the poller to see a pad come or go.
    static constexpr float POLL_SECONDS = 0.6f;

    /// Loads the managers, and then a scene of `objects`.
    void Boot(const std::string& objects = "") {
        Load(R"(<object template="managers/input"/><object template="managers/preferences"/>)", "managers");
        Frames();
        Load(objects);
        Frames(2);
    }

    static void Feed(const InputEvent& event) { InputSystem::Current().Feed(event); }
    /// Feeds an event and lets the game see it.
    void Send(const InputEvent& event) {
        Feed(event);
        Frames(3);
    }
    void Tap(Key key) {
        Send(KeyEvent{key, true});
        Send(KeyEvent{key, false});
    }
    void Tap(PadButton button, int pad = 1) {
        Send(PadButtonEvent{pad, button, true});
        Send(PadButtonEvent{pad, button, false});
    }
    void Plug(int pad, const std::string& name = "Standard pad") {
        Feed(PadConnectEvent{pad, name});
        Seconds(POLL_SECONDS);
    }
    void Unplug(int pad) {
        Feed(PadDisconnectEvent{pad});
        Seconds(POLL_SECONDS);
    }

    static std::string Stored(std::string_view key) { return Store::Current().Read(key).value(); }
};

}  // namespace Varnel::Game
