/*
 * Loads scenes with an input-control service and checks which devices it lists and what they
 * report. Begin writes a device description, loads a scene whose service object reads it, and runs
 * two frames; Plug, Send and Feed from the base class then bring pads and events. The checks read
 * the service's list of connected devices by index, so they depend on its order. The last test
 * loads a packaged template instead of calling Begin.
 */
#include "input/devices/device_service.h"
#include "input_test.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"

namespace Varnel::Controllers {
namespace {

class Devices : public Game::InputTest {
protected:
    void Begin(const std::string& description) {
        AddFile("devices/test.xml", "<devices>" + description + "</devices>");
        Load(R"(<object name="service"><ControllersInputControl padsDef="devices/test.xml"/></object>
                <object name="hero" position="1 0"/>)");
        Frames(2);
    }
    // The buttons text is pasted in as raw attributes, so one pad type can bind buttons (a="1")
    // and keys (kB="...") side by side.
    static std::string PadType(const char* system, const char* id, const char* buttons) {
        return fmt::format(R"(<pad><type system="{}"><id>{}</id><control><buttons {}/><triggers/><dPad/><sticks/>
                              </control></type></pad>)",
                           system, id, buttons);
    }
    static InputControl& Service() { return *InputControl::instance(); }
    // The index is a place in the list, not a pad number, and at() throws when fewer devices are
    // connected.
    static IControl& Device(size_t index) { return *Service().Connected().at(index).control; }
};

TEST_F(Devices, PadsGetTheTypeThatTheirNameContainsOrElseTheDefault) {
    // The linux entry comes first but is passed over: with its a="3", button B would not press a
    // on the Alpha pad. The {0} in the key name is filled in for the pad, giving Alpha2 for pad 2.
    Begin(PadType("linux", "Alpha", R"(a="3")") + PadType("android", "Alpha", R"(a="1" b="1" kB="Alpha{0}")") +
          PadType("all", "default", R"(a="2")"));
    Plug(1, "Unknown");
    Plug(2, "The Alpha pad");
    ASSERT_EQ(Service().Connected().size(), 3u);
    // The keyboard, with id -1, stands behind the pads, so indices 0 and 1 are pads 1 and 2.
    EXPECT_EQ(Device(2).id(), -1);

    Send(PadButtonEvent{1, PadButton::X, true});
    Send(PadButtonEvent{2, PadButton::B, true});
    EXPECT_TRUE(Device(0).isButton(IControl::Button::a));
    EXPECT_TRUE(Device(1).isButton(IControl::Button::a));
    EXPECT_FALSE(Device(1).isButton(IControl::Button::b)) << "a key stands in for the button";
    Send(KeyEvent{Key::Alpha2, true});
    EXPECT_TRUE(Device(1).isButton(IControl::Button::b));
    EXPECT_EQ(Device(1).stickRightHorizontal(), 0);

    // The list closes up, and pad 2 moves from index 1 to index 0.
    Unplug(1);
    EXPECT_EQ(Device(0).id(), 2);
}

TEST_F(Devices, AFaultyTypeIsLoggedOnceAndCostsOnlyItsOwnPads) {
    Begin(PadType("all", "Bad", R"(kA="NoSuchKey")") + PadType("all", "Good", R"(a="0")"));
    Plug(1, "Bad");
    Plug(2, "Good");
    Plug(3, "Unknown");
    EXPECT_EQ(TakeErrors().size(), 1u);
    // Pad 2 and the keyboard. Pad 3 matches no id and there is no default type here, so it gets no
    // device.
    ASSERT_EQ(Service().Connected().size(), 2u);
    EXPECT_EQ(Device(0).id(), 2);
}

TEST_F(Devices, ADeviceIsLentToOneCustomerUntilItIsReturned) {
    Begin("");
    int claims = 0;
    for (const ButtonPress wish : {ButtonPress::a, ButtonPress::each, ButtonPress::b}) {
        Service().GetControl(
            &At("hero"), [&claims](IControl&) { ++claims; }, wish);
    }
    // Space is not released again, so after the first claim the next request waits for nothing but
    // the return of the device.
    Feed(KeyEvent{Key::Space, true});
    Seconds(0.3f);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(Device(0).customer(), &At("hero"));
    Service().ReturnControl(Device(0));
    Seconds(0.3f);
    EXPECT_EQ(claims, 2);
}

TEST_F(Devices, TheKeyboardAimsFromItsCustomerAtTheMouse) {
    Begin("");
    Device(0).SetCustomer(&At("hero"));
    Frames();
    EXPECT_EQ(Device(0).stickLeftHorizontal(), 0) << "there is no camera yet";

    Scene::Create("camera").Add<Camera>();
    Send(MouseMoveEvent{Camera::Main()->WorldToScreen({4, 4})});
    // From the hero at (1, 0) to the mouse at (4, 4) is (3, 4), of length 5, which gives the
    // direction (0.6, 0.8).
    EXPECT_NEAR(Device(0).stickLeftHorizontal(), 0.6f, 0.01f);
    EXPECT_NEAR(Device(0).stickRightVertical(), 0.8f, 0.01f);
}

TEST_F(Devices, TheTemplateReadsThePackagedDescriptionAndRaisesItsEvents) {
    Load(R"(<object template="input/device_layer"/>)");
    Plug(1);
    Send(PadButtonEvent{1, PadButton::Start, true});
    EXPECT_EQ(InputControl::Pressed(Device(0), ButtonPress::each), ButtonPress::start);
    EXPECT_TRUE(At<Animation>("Devices/pressed").IsPlaying());
    // Checked before the unplugging too, so that the last line can be put down to the pad's
    // leaving.
    EXPECT_FALSE(At<Animation>("Devices/left").IsPlaying());
    Unplug(1);
    EXPECT_TRUE(At<Animation>("Devices/left").IsPlaying());
}

}  // namespace
}  // namespace Varnel::Controllers
