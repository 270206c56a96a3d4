/*
 * Drives the on-screen buttons with finger events, and checks the hints that name bindings or show
 * the device in use. The TouchPanel tests load the panel in SetUp, touch buttons at their screen
 * centres and read the combined state from the VControl instance. The Hints tests boot their own
 * scenes, because the bindings file has to be in place first. Fingers stay down until a
 * TouchEndEvent, and several tests build on that.
 */
#include "input/preferences/preferency.h"
#include "input/touch/v_control.h"
#include "input_test.h"
#include "platform/ui/widgets.h"

namespace Varnel::Game {
namespace {

class TouchPanel : public InputTest {
protected:
    // Long enough for the panel's periodic check, which shows or hides the buttons and catches up
    // with the fingers.
    static constexpr float CHECK_SECONDS = 1.1f;

    void SetUp() override { Boot(R"(<object template="input/touch_panel"/>)"); }
    static VControl& Panel() { return *VControl::instance(); }

    // Sends no end event, so the finger stays on the button; a second call with the same finger
    // slides it to another one. The centre is read by property name, and std::get throws if it is
    // not a Vec2.
    void Touch(int finger, const std::string& button) {
        const auto centre = At<UiRect>("touch/Controls/" + button).FindReadable("screenCenter");
        Send(TouchEvent{finger, std::get<Vec2>(centre.info->Get(centre.owner))});
    }
};

TEST_F(TouchPanel, FingersCountTogetherAndOppositeDirectionsCancel) {
    Touch(0, "left");
    Touch(1, "fire");
    EXPECT_EQ(Panel().horizontalDirection().x, -1);
    // The fire button counts as up as well as shoot.
    EXPECT_TRUE(Panel().isShoot() && Panel().isUp() && !Panel().isJump());
    EXPECT_TRUE(At<VButton>("touch/Controls/fire").isPressDown);
    // Finger 1 slides off fire, which ends the shooting. With left still held, -1 and +1 add up to
    // 0, yet the panel still reports a move.
    Touch(1, "right");
    EXPECT_TRUE(Panel().isMove() && !Panel().isShoot());
    EXPECT_EQ(Panel().horizontalDirection().x, 0);
}

TEST_F(TouchPanel, APadHidesAndReleasesTheButtonsUnlessTheyAreAlwaysWanted) {
    Touch(0, "right");
    Plug(1);
    Seconds(CHECK_SECONDS);
    EXPECT_FALSE(At("touch/Controls").IsActive());
    EXPECT_FALSE(Panel().isMove());
    Preferency::instance()->SetVcontrolAlwayShow(true);
    Seconds(CHECK_SECONDS);
    // Finger 0 was not lifted, so its button is pressed again as soon as the buttons return.
    EXPECT_TRUE(Panel().isMove());
}

TEST_F(TouchPanel, FrozenButtonsKeepTheirStateUntilTheNextCheck) {
    Touch(0, "jump");
    Panel().OnHideOn();
    // The lifted finger goes unnoticed while the buttons are frozen; the next check releases the
    // jump.
    Send(TouchEndEvent{0});
    EXPECT_TRUE(Panel().isJump());
    Seconds(CHECK_SECONDS);
    EXPECT_FALSE(Panel().isJump());
}

TEST_F(TouchPanel, WithoutATouchScreenTheButtonsAnswerUnseenUntilAFingerOrThePlayerAsks) {
    const auto sight = [] { return At<CanvasGroup>("touch/Controls").alpha; };
    Seconds(CHECK_SECONDS);
    // The buttons are hidden by transparency alone: an inactive object could not answer the first
    // touch.
    EXPECT_TRUE(At("touch/Controls").IsActive());
    EXPECT_EQ(sight(), 0);
    Preferency::instance()->SetVcontrolAlwayShow(true);
    Frames();
    EXPECT_EQ(sight(), 1);
    Preferency::instance()->SetVcontrolAlwayShow(false);
    Frames();
    EXPECT_EQ(sight(), 0);

    Send(MouseMoveEvent{{10, 10}});
    // A mouse click does not count as a finger and must not bring the buttons into sight.
    Send(KeyEvent{Key::Mouse0, true});
    EXPECT_EQ(sight(), 0);
    Touch(0, "fire");
    EXPECT_TRUE(Panel().isShoot());
    EXPECT_EQ(sight(), 1);
}

TEST_F(TouchPanel, AOneFrameTouchShowsThePressedPictureForTwoFrames) {
    const auto centre = At<UiRect>("touch/Controls/jump").FindReadable("screenCenter");
    Feed(TouchEvent{0, std::get<Vec2>(centre.info->Get(centre.owner))});
    Frames();
    Feed(TouchEndEvent{0});
    std::string shown;
    // The picture is read before each frame is run, so the first character belongs to the frame
    // that took the touch. The picture follows one frame later and holds for two, although the
    // finger is already gone.
    for (int frame = 0; frame < 4; ++frame, Frames())
        shown += At<VButton>("touch/Controls/jump").isPressDown ? 'P' : '-';
    EXPECT_EQ(shown, "-PP-");
}

using Hints = InputTest;

TEST_F(Hints, PrintThePackagedBindingsWhateverIsStored) {
    // The Q binding sits in a control without a type, so the keyboard hint for jump finds nothing
    // and keeps its text. The fire key is listed without a value and prints "null".
    AddFile("Data/controls.xml", R"(<controls><control><key type="jump" keyValue="Q"/></control>
        <control type="joy"><key joyButton="X"/><key type="jump" joyButton="B"/></control>
        <control type="key"><key type="fire"/></control></controls>)");
    // A stored copy with another button, to show that the hint prints B from the packaged file and
    // not Y.
    Store::Current().Write("/Data/controls.xml",
                           R"(<controls><control type="joy"><key type="jump" joyButton="Y"/></control></controls>)");
    Boot(R"(<object name="pad"><TextMesh/><FxJoypadReadToTxt type="jump"/></object>
            <object name="keyless"><UiText/><FxKeyboardReadtoUIText type="fire"/></object>
            <object name="unlisted"><TextMesh text="kept"/><FxKeyboardReadToTxt type="jump"/></object>)");
    EXPECT_EQ(At<TextMesh>("pad").text, "B");
    EXPECT_EQ(At<UiText>("keyless").text, "null");
    EXPECT_EQ(At<TextMesh>("unlisted").text, "kept");
}

TEST_F(Hints, FollowTheDeviceInUse) {
    Boot(R"(<object name="sign"><FxTgActivator/><object name="pad"/><object name="touch"/></object>)");
    // The keyboard alone: neither glyph.
    EXPECT_TRUE(!At("sign/touch").IsActive() && !At("sign/pad").IsActive());
    Send(TouchEvent{0, {5, 5}});
    Seconds(1);
    EXPECT_TRUE(At("sign/touch").IsActive() && !At("sign/pad").IsActive());
    Plug(1);
    Seconds(1);
    // A pad takes precedence over the earlier touch.
    EXPECT_TRUE(!At("sign/touch").IsActive() && At("sign/pad").IsActive());
}

TEST_F(Hints, LayOutTheSignForWhatItShows) {
    // With neither glyph showing, "alone" replaces "beside"; it starts inactive, so the sign
    // itself must switch it on.
    Boot(R"(<object name="sign"><FxTgActivator/><object name="pad"/><object name="touch"/>
              <object name="alone" active="false"/><object name="beside"/></object>)");
    EXPECT_TRUE(At("sign/alone").IsActive() && !At("sign/beside").IsActive());
    Send(TouchEvent{0, {5, 5}});
    Seconds(1);
    EXPECT_TRUE(!At("sign/alone").IsActive() && At("sign/beside").IsActive());
    Plug(1);
    Seconds(1);
    EXPECT_TRUE(!At("sign/alone").IsActive() && At("sign/beside").IsActive());
}

}  // namespace
}  // namespace Varnel::Game
