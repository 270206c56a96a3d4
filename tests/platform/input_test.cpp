/*
 * Feeds events by hand and checks what polling then reports, both to components that poll in steps
 * and frames and to the test body itself. An event is queued through Feed, and the tests run at
 * least one frame before they look for its effect, so the order is feed, advance, poll. Two tests
 * send SDL events through SdlInput instead and read the result from the same polled state. The key
 * mapping is a plain function and is tested without the engine.
 */
#include "platform/input/sdl_input.h"
#include "platform/input/sdl_names.h"
#include "support/engine_test.h"

namespace Varnel {
namespace {

using testing::ElementsAre;

void Feed(const InputEvent& event) { InputSystem::Current().Feed(event); }

// Both edges are fed before any frame runs, so a poll of the latest raw state alone would miss the
// key altogether.
void Tap(Key key) {
    Feed(KeyEvent{key, true});
    Feed(KeyEvent{key, false});
}

struct HeldCounter : Component {
    // Adds one for each step in which the key is held, so a tap stretched over two steps would
    // count twice and a missed one not at all.
    void OnStep() override { steps += Input::IsHeld(Key::Space); }
    void OnFrame() override {
        downs += Input::WentDown(Key::Space);
        ups += Input::WentUp(Key::Space);
    }

    int steps = 0, downs = 0, ups = 0;
};

using InputTest = EngineTest;

// After each tap all three counters must equal the number of taps so far: one step saw the key
// held, one frame saw it go down and one saw it go up. A tap that is lost or seen twice shifts the
// counts for good, so later rounds fail as well.
TEST_F(InputTest, ShortestTapReachesOneStepAtEveryPhaseOfTheClock) {
    const HeldCounter& seen = Scene::Create("reader").Add<HeldCounter>();
    for (int taps = 1; taps <= 6; ++taps) {
        Tap(Key::Space);
        Frames(7);
        EXPECT_THAT((std::array{seen.steps, seen.downs, seen.ups}), testing::Each(taps));
    }
}

/// Notes the frame in which the steps and the frame first saw Space held.
struct FirstSight : Component {
    void OnStep() override { Note(stepFrame); }
    void OnFrame() override { Note(frameFrame); }
    // Keeps the first sighting only. The test must clear both fields before each press, or an old
    // frame number would stand.
    static void Note(std::optional<uint64_t>& first) {
        if (Input::IsHeld(Key::Space) && !first) first = Clock::Current().FrameCount();
    }

    std::optional<uint64_t> stepFrame, frameFrame;
};

// The frame that follows a press must see it at once. The steps see it in the same frame if that
// frame ran any, and otherwise in the next one.
TEST_F(InputTest, APressIsSeenByTheStepsAndTheFrameThatPollIt) {
    FirstSight& seen = Scene::Create("reader").Add<FirstSight>();
    for (const float scale : {1.0f, 3.0f}) {
        Time::SetScale(scale);
        for (int phase = 0; phase < 6; ++phase) {
            seen.stepFrame = seen.frameFrame = std::nullopt;
            Feed(KeyEvent{Key::Space, true});
            const uint64_t steps = Clock::Current().StepCount();
            Frames();
            const uint64_t frame = Clock::Current().FrameCount();
            // Tells whether the first frame after the press ran any step, since some frames may
            // run none.
            const bool hadSteps = Clock::Current().StepCount() > steps;
            EXPECT_EQ(seen.frameFrame, frame) << "scale " << scale << ", phase " << phase;
            // A second frame gives the step its chance when the first had none. The step's
            // sighting is therefore checked only now, while the key is still held.
            Frames();
            EXPECT_EQ(seen.stepFrame, hadSteps ? frame : frame + 1) << "scale " << scale << ", phase " << phase;
            Feed(KeyEvent{Key::Space, false});
            // The wait grows by one frame each round, so that the presses do not keep falling on
            // the same point between two steps. It also lets the release arrive before the next
            // press.
            Frames(2 + phase);
        }
    }
}

// At scale 0 the tap must not wait for a step to see it: it is held in the first frame and
// released in the second.
TEST_F(InputTest, TapLastsOneFrameWhileTimeStandsStill) {
    Time::SetScale(0);
    Tap(Key::A);
    Frames();
    EXPECT_TRUE(Input::IsHeld(Key::A) && Input::WentDown(Key::A));
    Frames();
    EXPECT_FALSE(Input::IsHeld(Key::A));
    EXPECT_THAT(Input::ReleasedKeys(), ElementsAre(Key::A));
}

// One frame cannot show a key both released and pressed again, so the edges are spread out: the
// first frame reports the release, the second the press. The key then stays held, as the last
// event said.
TEST_F(InputTest, ReleaseAndPressBetweenTwoFramesGiveBothEdges) {
    Feed(KeyEvent{Key::A, true});
    Frames(3);
    Feed(KeyEvent{Key::A, false});
    Feed(KeyEvent{Key::A, true});
    Frames();
    EXPECT_TRUE(Input::WentUp(Key::A));
    Frames();
    EXPECT_TRUE(Input::WentDown(Key::A));
    Frames(3);
    EXPECT_TRUE(Input::IsHeld(Key::A));
}

TEST_F(InputTest, PadsAnswerByNameAndKeepTheirSlots) {
    Feed(PadConnectEvent{2, "second"});
    Feed(PadButtonEvent{2, PadButton::Start, true});
    Feed(PadButtonEvent{2, PadButton::Up, true});
    Feed(PadButtonEvent{2, PadButton::Left, true});
    Feed(PadAxisEvent{2, PadAxis::Y, -0.5f});
    Feed(PadAxisEvent{2, PadAxis::LeftTrigger, 1});
    Frames();
    // Slot 1 was never connected, yet it is listed with an empty name, so that the pad in slot 2
    // keeps its number.
    EXPECT_THAT(Input::PadNames(), ElementsAre("", "second"));
    EXPECT_TRUE(Input::ButtonWentDown("2 button 10"));
    // The left and up buttons were fed as buttons but also read as axes of full size. Empty slots,
    // numbers beyond the pads and an empty name read 0.
    const std::pair<const char*, float> axes[] = {
        {"2 Y axis", -0.5f}, {"2 5th axis", -1}, {"2 6th axis", 1}, {"2 13th axis", 1},
        {"2 12th axis", 0},  {"1 Y axis", 0},    {"9 Y axis", 0},   {"", 0}};
    for (const auto& [name, value] : axes) EXPECT_EQ(Input::Axis(name), value) << name;
    // In turn: an empty slot, a button that is not pressed, trailing text, slot zero, a missing
    // number and no name. Each must answer false, and none may match by its beginning alone.
    for (const char* name : {"1 button 10", "2 button 1", "2 button 10x", "0 button 10", "2 button ", ""}) {
        EXPECT_FALSE(Input::IsButtonHeld(name)) << name;
    }

    Feed(PadDisconnectEvent{2});
    Frames(2);
    // The slot remains with an empty name after the pad has gone, and what was held on it is let
    // go.
    EXPECT_THAT(Input::PadNames(), ElementsAre("", ""));
    EXPECT_FALSE(Input::IsButtonHeld("2 button 10"));
    EXPECT_EQ(Input::Axis("2 Y axis"), 0);
}

TEST_F(InputTest, LosingFocusReleasesKeysAndTouches) {
    Feed(TouchEvent{7, {10, 20}});
    Feed(KeyEvent{Key::Mouse0, true});
    Frames(2);
    // The held left mouse button counts as a touch beside the finger.
    EXPECT_EQ(Input::Touches().size(), 2u);
    Feed(FocusLostEvent{});
    Frames();
    EXPECT_TRUE(Input::WentUp(Key::Mouse0));
    EXPECT_TRUE(Input::Touches().empty());
}

// Moving the mouse overrides the hidden setting for a while. After three seconds without movement
// the setting holds again.
TEST_F(InputTest, HiddenCursorShowsWhileTheMouseIsInUse) {
    Input::SetCursorVisible(false);
    Feed(MouseMoveEvent{{5, 5}});
    Frames();
    EXPECT_TRUE(InputSystem::Current().IsCursorShown());
    Seconds(3);
    EXPECT_FALSE(InputSystem::Current().IsCursorShown());
}

TEST_F(InputTest, SdlPadsArePluggedReadAndPulled) {
    SdlInput sdl(nullptr);
    const auto pump = [&] {
        for (SDL_Event event; SDL_PollEvent(&event);) sdl.Handle(event, {1280, 720});
        Frames(2);
    };
    // Takes in the pads that are really plugged in, so that the slot worked out next is the one
    // the virtual pad will get.
    pump();
    const int pad = static_cast<int>(Input::PadNames().size()) + 1;  // after any real ones
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    pump();
    ASSERT_EQ(std::ssize(Input::PadNames()), pad);

    // SDL finds a joystick by its instance only once it has been opened, so this relies on the
    // pump above having let SdlInput open the pad.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    pump();
    EXPECT_TRUE(Input::IsHeld(pad, PadButton::Y));
    // The lowest raw value, -32768, must come out as exactly -1, not slightly beyond it as a
    // division by 32767 would give.
    EXPECT_EQ(Input::Axis(pad, PadAxis::Y), -1);

    SDL_JoystickDetachVirtual(device);
    pump();
    EXPECT_EQ(Input::PadNames().back(), "");
    EXPECT_FALSE(Input::IsHeld(pad, PadButton::Y));
}

// SDL can report a finger a second time as a mouse button, marked with SDL_TOUCH_MOUSEID. Both are
// handled here and must give one touch.
TEST_F(InputTest, SdlTouchCountsOnce) {
    SdlInput sdl(nullptr);
    SDL_Event finger{}, twin{};
    finger.tfinger.type = SDL_FINGERDOWN;
    finger.tfinger.x = finger.tfinger.y = 0.5f;
    twin.button.type = SDL_MOUSEBUTTONDOWN;
    twin.button.which = SDL_TOUCH_MOUSEID;
    twin.button.button = SDL_BUTTON_LEFT;
    for (const SDL_Event& event : {finger, twin}) sdl.Handle(event, {1280, 720});
    Frames();
    ASSERT_EQ(Input::Touches().size(), 1u);
    // Finger positions run from 0 to 1 across the window, so 0.5 of 1280 by 720 is (640, 360).
    EXPECT_EQ(Input::Touches()[0].position, Vec2(640, 360));
}

// The symbol decides when it names a known key, so the W position that types z is Z. A Cyrillic
// letter names none, and the position gives W. With neither known the result is None.
TEST(SdlKeys, GoByTheirSymbolAndElseByTheirPlace) {
    constexpr SDL_Keycode CYRILLIC_TSE = 0x446;
    EXPECT_EQ(KeyOf({SDL_SCANCODE_W, SDLK_z, 0, 0}), Key::Z);
    EXPECT_EQ(KeyOf({SDL_SCANCODE_W, CYRILLIC_TSE, 0, 0}), Key::W);
    EXPECT_EQ(KeyOf({SDL_SCANCODE_KP_9, SDLK_KP_9, 0, 0}), Key::Keypad9);
    EXPECT_EQ(KeyOf({SDL_SCANCODE_MUTE, SDLK_MUTE, 0, 0}), Key::None);
}

}  // namespace
}  // namespace Varnel
