/*
 * Works the options and key binding screens through simulated keys and pad buttons. SetUp opens
 * them inside the menu frame; OpenBindingsAt then goes to one slot, where a capture takes the next
 * fitting key, swaps it with its former owner and writes the key map after a wait. While a capture
 * runs there is no current EventSystem, which the tests use to tell whether it has ended. Others
 * cover going back, changing scenes behind the fade and choosing a resolution.
 */
#include <functional>

#include "core/loading/names.h"
#include "input/bindings/input_control.h"
#include "input/input_test.h"
#include "input/screens/binding_slots.h"
#include "input/screens/resolution_chooser.h"
#include "platform/ui/event_system.h"
#include "ui/menu/menu_fade.h"
#include "ui/menu/menu_manager.h"

namespace Varnel::Game {
namespace {

using testing::HasSubstr;

/// The real options and binding screens in the menu frame, without the rest of the main menu.
class MenuScreens : public InputTest {
protected:
    static constexpr float PANEL_SECONDS = 0.4f;
    // Longer than the wait between a capture and the writing of the key map, so that after it the
    // stored text can be checked.
    static constexpr float STORE_SECONDS = 1.1f;

    void SetUp() override { OpenScreens(); }

    // Apart from SetUp, so that a test can open the screens again after a Restart.
    void OpenScreens() {
        Boot(R"(<object template="ui/events"><KeyboardInputMode menuManager="/menu"/></object>
                <object template="ui/menu/frame">
                  <MenuManager currentMenu="/screen/options" firstSelected="/screen/options/Panel/rows/music"/>
                </object>
                <object name="screen"><Canvas/><object template="menu/options"/><object template="menu/bindings"/></object>)");
        Seconds(PANEL_SECONDS);
    }

    static MenuManager& Frame() { return *MenuManager::instance(); }
    static std::string Selected() { return At<EventSystem>("events").Selected()->Name(); }
    // The P2_Input slots set the first keyboard, Keys(0), and the P1_Input slots the pad.
    static UIInputBase& Slot(const std::string& path) { return At<UIInputBase>("screen/bindings/Panel/" + path); }
    static PropertyControl& Keys(int index) { return *InputControl::instance()->Keyboard(index); }

    // The slot is selected after its menu is shown, and the wait lets the panel open before keys
    // arrive.
    void OpenBindingsAt(const std::string& slot) {
        Frame().ShowMenu(&At<Menu>("screen/bindings"));
        Frame().SelectedButton(&Slot(slot).Object());
        Seconds(PANEL_SECONDS);
    }
};

TEST_F(MenuScreens, AHeldDirectionMovesOnceAndBackReturnsToTheRememberedButton) {
    // Held for a second, Down goes one step from "music" to "sound", with no repeat.
    Feed(KeyEvent{Key::DownArrow, true});
    Seconds(1);
    Send(KeyEvent{Key::DownArrow, false});
    EXPECT_EQ(Selected(), "sound");
    Tap(Key::Return);
    OpenBindingsAt("P2_Input/Input_UP");

    // With the lock on, Escape neither closes the screen nor moves the selection.
    Frame().lockBack = true;
    Tap(Key::Escape);
    EXPECT_EQ(Selected(), "Input_UP");
    Frame().lockBack = false;
    // Two Escapes but one step back: the first closes the bindings, and the second must leave the
    // options open. The selection is "sound", where the player left, not the menu's first button.
    Tap(Key::Escape);
    Tap(Key::Escape);
    EXPECT_EQ(Selected(), "sound");
    EXPECT_TRUE(At<Menu>("screen/options").IsOpen() && !At<Menu>("screen/bindings").IsOpen());
}

TEST_F(MenuScreens, OnlyTheFirstSceneRequestCountsAndItWaitsForTheFade) {
    AddFile("scenes/menu_first.xml", "<scene/>");
    AddFile("scenes/menu_second.xml", "<scene/>");
    Frame().LoadScene("menu_first");
    Frame().LoadScene("menu_second");
    // A stopped fade never covers the screen, so the scene has to wait for it however long that
    // takes. When it runs again, the first request is the one carried out.
    At<Animator>("menu/FADE_IN_menu").SetEnabled(false);
    Seconds(1.2f);
    EXPECT_EQ(Scene::Name(), "test");
    At<Animator>("menu/FADE_IN_menu").SetEnabled(true);
    Seconds(1.2f);
    EXPECT_EQ(Scene::Name(), "menu_first");
}

TEST_F(MenuScreens, FadingOutLastsUntilTheFadeCoversOrWithoutOneUntilTheFirstLook) {
    auto& fade = At<Animator>("menu/FADE_IN_menu");
    // A handle is true while its routine runs. With a fade the routine lasts until the covered
    // state, although the time given is 0.
    const RoutineHandle covering = Frame().Start(FadeMenuOut(&fade, 0, /*isFirstLookAtOnce=*/true));
    EXPECT_TRUE(fade.GetBool(MENU_FADE_START));
    Seconds(0.3f);
    EXPECT_TRUE(covering);
    Seconds(0.5f);
    EXPECT_FALSE(covering);
    EXPECT_TRUE(fade.IsInState(MENU_FADE_COVERED));

    // Without a fade the first look ends it. Looking at once, it is over before Start returns;
    // otherwise it looks after the given second, so it still runs at 0.9 and has ended at 1.1.
    EXPECT_FALSE(Frame().Start(FadeMenuOut(nullptr, 1, /*isFirstLookAtOnce=*/true)));
    const RoutineHandle waiting = Frame().Start(FadeMenuOut(nullptr, 1, /*isFirstLookAtOnce=*/false));
    Seconds(0.9f);
    EXPECT_TRUE(waiting);
    Seconds(0.2f);
    EXPECT_FALSE(waiting);
}

TEST_F(MenuScreens, AKeyTakenFromAnotherKeyboardIsSwappedAndStoredAfterTheWait) {
    OpenBindingsAt("P2_Input/Input_JUMP");
    for (const Key key : {Key::Return, Key::F5, Key::Return, Key::I}) Tap(key);
    EXPECT_EQ(Keys(2).KeyUp, Key::Space);
    // The swap holds in memory at once, but nothing is written until the wait is over. Then the
    // selection moves on to the next slot.
    EXPECT_EQ(Stored(InputControl::DATA_MAP), "");
    Seconds(STORE_SECONDS);
    EXPECT_EQ(Keys(0).KeyJump, Key::I);
    EXPECT_THAT(Stored(InputControl::DATA_MAP), HasSubstr(R"(type="up" keyValue="Space")"));
    EXPECT_EQ(Selected(), "Input_SHOOT");
}

TEST_F(MenuScreens, LeavingTheSceneWithinTheWaitStoresTheWholeSwap) {
    OpenBindingsAt("P2_Input/Input_THROW");
    Tap(Key::Return);
    Tap(Key::Space);
    // The new scene comes before the wait is over, so the map has to be written on leaving, with
    // both halves: throw gets Space and jump gets throw's old C.
    Load("");
    EXPECT_THAT(Stored(InputControl::DATA_MAP), HasSubstr(R"(type="throw" keyValue="Space")"));
    EXPECT_THAT(Stored(InputControl::DATA_MAP), HasSubstr(R"(type="jump" keyValue="C")"));
}

TEST_F(MenuScreens, LeavingThePanelWithinTheWaitKeepsTheSelectionOutOfIt) {
    OpenBindingsAt("P2_Input/Input_JUMP");
    for (const Key key : {Key::Return, Key::Q, Key::Escape}) Tap(key);
    // The capture would move the selection on to Input_SHOOT after the wait, but that panel is
    // closed by then. The key stays, and the selection remains in the options.
    Seconds(STORE_SECONDS);
    EXPECT_EQ(Keys(0).KeyJump, Key::Q);
    EXPECT_EQ(Selected(), "music");
}

TEST_F(MenuScreens, ACaptureThatEndsEarlyGivesTheMenuBack) {
    OpenBindingsAt("P2_Input/Input_JUMP");
    // One keyboard slot and one pad slot. Escape ends the capture but is not also taken as a step
    // back, so the bindings stay open.
    for (const char* slot : {"P2_Input/Input_JUMP", "P1_Input/Input_JUMP"}) {
        Slot(slot).StartInputKey();
        Frames(3);
        EXPECT_FALSE(EventSystem::Current());
        Tap(Key::Escape);
        EXPECT_TRUE(EventSystem::Current()) << slot;
        EXPECT_TRUE(At<Menu>("screen/bindings").IsOpen()) << slot;
    }
    Slot("P3_Input/Input_UP").StartInputKey();
    // Disabling the panel in the middle of a capture has to bring the EventSystem back as well, or
    // the menu would take no more input.
    At("screen/bindings").SetActive(false);
    EXPECT_TRUE(EventSystem::Current());
    EXPECT_EQ(Stored(InputControl::DATA_MAP), "");
}

TEST_F(MenuScreens, AnEscapeRightAfterACaptureLeavesTheScreen) {
    Plug(1);
    // Each ends its capture in the frame that it has fed, the keyboard's slot as its key goes up.
    const std::pair<const char*, std::function<void()>> captures[] = {
        {"P2_Input/Input_JUMP",
         [this] {
             Tap(Key::Q);
             Send(KeyEvent{Key::Q, true});
             Feed(KeyEvent{Key::Q, false});
         }},
        {"P1_Input/Input_JUMP",
         [] {
             Feed(PadButtonEvent{1, PadButton::X, true});
         }},
    };
    // The counterpart of the test above: once the capture has ended, the very next Escape belongs
    // to the menu and must not be swallowed.
    for (const auto& [slot, capture] : captures) {
        OpenBindingsAt(slot);
        Slot(slot).StartInputKey();
        Frames(3);
        capture();
        Frames();
        ASSERT_TRUE(EventSystem::Current()) << slot;
        Send(KeyEvent{Key::Escape, true});
        Send(KeyEvent{Key::Escape, false});
        Seconds(PANEL_SECONDS);
        EXPECT_FALSE(At<Menu>("screen/bindings").IsOpen()) << slot;
        EXPECT_TRUE(At<Menu>("screen/options").IsOpen()) << slot;
    }
    Seconds(STORE_SECONDS);
    // Both captures hold although the screen was left within the wait.
    EXPECT_EQ(Keys(0).KeyJump, Key::Q);
    EXPECT_EQ(InputControl::instance()->joypad()->JoyJump, "X");
}

TEST_F(MenuScreens, AKeyThatWouldLeaveTheFirstKeyboardNoWayThroughTheMenusIsPassedOver) {
    // Two keyboard sets with these fire keys. Each capture would hand the first set's up or jump the key that the
    // capturing slot had: None, no key, or the key of the first set's left.
    const struct {
        // These go into the fire keys' elements as whole attributes; an empty one leaves keyValue
        // out.
        const char* firstFire;
        const char* secondFire;
        const char* slot;
        Key key;
    } cases[] = {
        {R"(keyValue="X")", R"(keyValue="None")", "P3_Input/Input_SHOOT", Key::UpArrow},
        {R"(keyValue="X")", "", "P3_Input/Input_SHOOT", Key::Space},
        {R"(keyValue="LeftArrow")", R"(keyValue="G")", "P2_Input/Input_SHOOT", Key::UpArrow},
    };
    for (const auto& [firstFire, secondFire, slot, key] : cases) {
        // A new engine for each case, as SetUp has already booted with other controls. The map is
        // written after the restart and before OpenScreens, so that the screens start with it.
        Restart();
        Store::Current().Write(InputControl::DATA_MAP,
                               fmt::format(R"(<controls><control type="key"><key type="up" keyValue="UpArrow"/>
                             <key type="down" keyValue="DownArrow"/><key type="left" keyValue="LeftArrow"/>
                             <key type="right" keyValue="RightArrow"/><key type="jump" keyValue="Space"/>
                             <key type="fire" {}/><key type="throw" keyValue="C"/></control>
                           <control type="key"><key type="up" keyValue="W"/><key type="down" keyValue="S"/>
                             <key type="left" keyValue="A"/><key type="right" keyValue="D"/>
                             <key type="jump" keyValue="F"/><key type="fire" {}/><key type="throw" keyValue="H"/>
                           </control></controls>)",
                                           firstFire, secondFire));
        OpenScreens();
        OpenBindingsAt(slot);
        Tap(Key::Return);
        Tap(key);
        // No EventSystem means that the refused key did not end the capture.
        EXPECT_FALSE(EventSystem::Current()) << slot << " stopped capturing at " << ToText(key);
        // Q is in neither set, so it is taken without a swap. Up, jump and left keep their keys,
        // and the stored fire key shows that the capture did end normally.
        Tap(Key::Q);
        Seconds(STORE_SECONDS);
        EXPECT_EQ(Keys(0).KeyUp, Key::UpArrow) << slot;
        EXPECT_EQ(Keys(0).KeyJump, Key::Space) << slot;
        EXPECT_EQ(Keys(0).KeyLeft, Key::LeftArrow) << slot;
        EXPECT_THAT(Stored(InputControl::DATA_MAP), HasSubstr(R"(type="fire" keyValue="Q")")) << slot;
    }
}

TEST_F(MenuScreens, TwoDirectionsOfTheFirstKeyboardTradeTheirKeys) {
    // Judged halfway, the swap would put both directions on DownArrow; judged whole, it is taken.
    OpenBindingsAt("P2_Input/Input_UP");
    Tap(Key::Return);
    Tap(Key::DownArrow);
    Seconds(STORE_SECONDS);
    EXPECT_EQ(Keys(0).KeyUp, Key::DownArrow);
    EXPECT_EQ(Keys(0).KeyDown, Key::UpArrow);
    EXPECT_THAT(Stored(InputControl::DATA_MAP), HasSubstr(R"(type="down" keyValue="UpArrow")"));
}

TEST_F(MenuScreens, TheChooserFindsItsWayFromAnUnlistedSizeAndRecoversFromDisabling) {
    const std::string path = "screen/options/Panel/rows/resolution/chooser";
    auto& chooser = At<UIUnitLabelRes>(path);
    const Resolution listed = Display::Resolutions().at(1);
    // Two pixels wider than a listed size, so that the chooser cannot find it in its list.
    const Resolution odd{listed.width + 2, listed.height};
    Display::SetResolution(odd, false);
    // There is nothing to the left of an unlisted size, so confirming keeps it.
    chooser.ChangeLeft();
    Seconds(1);
    chooser.ConfirmSelected();
    EXPECT_EQ(Display::CurrentResolution(), odd);

    // One step right chooses the entry at index 1. The chooser is disabled in the middle of the
    // press, which has to clear the pressed state and the arrow's colour.
    chooser.ChangeRight();
    EXPECT_TRUE(chooser.isPress());
    chooser.Object().SetActive(false);
    EXPECT_FALSE(chooser.isPress());
    EXPECT_EQ(At<UiImage>(path + "/right").color, Colors::WHITE);
    // The choice made before the disabling still stands and is applied now.
    chooser.ConfirmSelected();
    EXPECT_EQ(Display::CurrentResolution(), listed);
}

}  // namespace
}  // namespace Varnel::Game
