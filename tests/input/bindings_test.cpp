/*
 * Follows control bindings from the stored XML document to the answers the game gets from
 * keyboards and pads. BootWith() stores a document before the service starts, because bindings are
 * read at boot; Restart() comes before each further boot. Events are then fed in, and the tests
 * ask either the binding sets or the player object that Join() obtains. What is left in the store
 * matters as much as the bindings, since a document that cannot be used must not be lost.
 */
#include <set>

#include "input/bindings/input_control.h"
#include "input/pads/control_pad_manager.h"
#include "input/pads/pad_models.h"
#include "input_test.h"
#include "support/strict_xml.h"

namespace Varnel::Game {
namespace {

class Bindings : public InputTest {
protected:
    void BootWith(const std::string& sets) {
        Store::Current().Write(InputControl::DATA_MAP, "<controls>" + sets + "</controls>");
        Boot();
    }
    static InputControl& Service() { return *InputControl::instance(); }

    // A press is fed, one frame runs, and the service is asked at once whose action button went
    // down. The result is empty when the press belongs to no usable set.
    std::shared_ptr<MultiPlayerControl> Join(const InputEvent& press) {
        Feed(press);
        Frames();
        return Service().actionPressed();
    }
};

TEST_F(Bindings, AFirstStartHasFourKeyboardsOfDistinctKeysAndStoresNothing) {
    Boot();
    std::set<std::optional<Key>> keys;
    for (const auto& set : Service().keyboardAll()) {
        for (auto key :
             {set->KeyLeft, set->KeyRight, set->KeyUp, set->KeyDown, set->KeyJump, set->KeyFire, set->KeyThrow}) {
            EXPECT_TRUE(PropertyKey::IsKeyRight(key, false));
            keys.insert(key);
        }
    }
    // Four sets of seven keys make 28, and the set drops repeats, so a smaller size would mean
    // that two actions share a key.
    EXPECT_EQ(keys.size(), 28u);
    EXPECT_EQ(Service().keyboardFirst()->KeyJump, Key::Space);
    EXPECT_EQ(Service().joypad()->JoyThrow, "Y");
    EXPECT_FALSE(Service().Keyboard(-1) || Service().Keyboard(4));
    EXPECT_EQ(Stored(InputControl::DATA_MAP), "");
}

TEST_F(Bindings, TheDocumentIsWrittenToTheLetter) {
    // The entries cover the writer's special cases: characters that need escaping, a pad key
    // without a button, a keyboard key without a value, and a control without a type. The missing
    // button is written as an empty attribute, while the missing key value leaves two spaces. The
    // comparison is exact, so whitespace and line ends count too.
    BootWith(R"(<control type="joy"><key type="throw" joyButton="&lt;&quot;"/><key type="up"/></control>
                <control type="key"><key type="left" keyValue="A"/><key type="right" keyValue="D"/>
                  <key type="up" keyValue="W"/><key type="down" keyValue="S"/><key type="jump" keyValue="F"/></control>
                <control type="key"><key type="left" keyValue="LeftArrow"/><key type="jump"/></control>
                <control><key keyValue="Q"/></control>)");
    Service().SaveProperty();
    EXPECT_EQ(Stored(InputControl::DATA_MAP), R"(<?xml version="1.0" encoding="utf-8"?>
<controls xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
   <control type="joy">
      <key type="throw" joyButton="&lt;&quot;" />
      <key type="up" joyButton="" />
   </control>
   <control type="key">
      <key type="left" keyValue="A" />
      <key type="right" keyValue="D" />
      <key type="up" keyValue="W" />
      <key type="down" keyValue="S" />
      <key type="jump" keyValue="F" />
   </control>
   <control type="key">
      <key type="left" keyValue="LeftArrow" />
      <key type="jump"  />
   </control>
   <control>
      <key keyValue="Q" />
   </control>
</controls>)");
    // The untyped set is included in this count but the list below holds two sets, so the count
    // must not be used as the length of keyboardAll().
    EXPECT_EQ(Service().keyboardsCount(), 3);
    EXPECT_EQ(Service().keyboardAll().size(), 2u);
}

TEST_F(Bindings, AnUnreadableDocumentIsKeptAndTheDefaultsServe) {
    // The three entries fail at different stages: an unknown key name, an unknown action, and XML
    // that does not parse.
    for (const char* entry : {R"(<key keyValue="Spcae"/>)", R"(<key type="gunThrow"/>)", "<key"}) {
        Restart();
        BootWith(fmt::format(R"(<control type="key">{}</control>)", entry));
        EXPECT_EQ(Service().keyboardsCount(), 4) << entry;
        // The original text must still be in the store, so a typing mistake does not cost the
        // player the whole document.
        EXPECT_THAT(Stored(InputControl::DATA_MAP), testing::HasSubstr(entry));
    }
}

TEST_F(Bindings, ADocumentThatLeavesNoWayThroughTheMenusIsUnreadable) {
    // A first keyboard set of these keys, before a second one that could steer and confirm on its own.
    const auto firstKeyboard = [](const char* up, const char* down, const char* left, const char* right,
                                  const char* jump) {
        return fmt::format(R"(<control type="key"><key type="up" keyValue="{}"/><key type="down" keyValue="{}"/>)"
                           R"(<key type="left" keyValue="{}"/><key type="right" keyValue="{}"/>)"
                           R"(<key type="jump" keyValue="{}"/></control>)"
                           R"(<control type="key"><key type="up" keyValue="W"/><key type="down" keyValue="S"/>)"
                           R"(<key type="left" keyValue="A"/><key type="right" keyValue="D"/>)"
                           R"(<key type="jump" keyValue="F"/></control>)",
                           up, down, left, right, jump);
    };
    // The second value is the ending of the file that keeps the rejected document. Copies survive
    // each Restart() and are numbered onwards, so the order matters: a case added in the middle
    // shifts the endings after it. In .9 up equals down and left equals right; in .11 the
    // opposites differ, but Q is both up and left and Z both down and right.
    const std::pair<std::string, const char*> cases[] = {
        {"", ""},
        {R"(<control type="key"><key type="up" keyValue="W"/></control>)", ".2"},
        {"<control/>", ".3"},
        // A pad set that cannot confirm, or one beside a keyboard set that cannot steer, still locks the keyboard out.
        {R"(<control type="joy"/>)", ".4"},
        {R"(<control type="joy"><key type="jump" joyButton="Z"/></control>)", ".5"},
        {R"(<control type="joy"><key type="jump" joyButton="A"/></control><control type="key"/>)", ".6"},
        // A first keyboard set whose directions cannot steer, or whose jump cannot confirm, though each has a key.
        {firstKeyboard("None", "None", "None", "None", "Space"), ".7"},
        {firstKeyboard("Space", "Space", "Space", "Space", "Space"), ".8"},
        {firstKeyboard("Q", "Q", "Z", "Z", "Space"), ".9"},
        {firstKeyboard("UpArrow", "DownArrow", "LeftArrow", "RightArrow", "None"), ".10"},
        {firstKeyboard("Q", "Z", "Q", "Z", "Space"), ".11"}};
    for (const auto& [sets, copy] : cases) {
        Restart();
        BootWith(sets);
        EXPECT_EQ(Service().keyboardsCount(), 4) << sets;
        EXPECT_EQ(Stored(fmt::format("/Data/controls.xml.unreadable{}", copy)),
                  fmt::format("<controls>{}</controls>", sets));
        // Saving replaces the rejected document with the defaults, recognised by the fourth
        // keyboard's Keypad0. From here on the numbered copy is what preserves the old text.
        Service().SaveProperty();
        EXPECT_THAT(Stored(InputControl::DATA_MAP), testing::HasSubstr("keyValue=\"Keypad0\""));
    }
}

TEST_F(Bindings, APadSetAloneKeepsItsBindingsAndTheDefaultKeyboardsJoinIt) {
    std::vector<std::string> lines;
    // The listener writes into the vector by reference, so it is declared after it and is
    // destroyed first.
    const Log::Listener logging([&lines](Log::Level, std::string_view text) { lines.emplace_back(text); });
    const std::string pads = R"(<control type="joy"><key type="jump" joyButton="B"/></control>)";
    BootWith(pads);
    EXPECT_EQ(Service().joypad()->JoyJump, "B");
    // A button the document leaves out stays unbound; the pad set is kept as written and not
    // topped up from the defaults.
    EXPECT_EQ(Service().joypad()->JoyFire, "");
    EXPECT_EQ(Service().keyboardsCount(), 4);
    EXPECT_EQ(Service().keyboardFirst()->KeyUp, Key::UpArrow);
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("no keyboard set")));
    // Adding the default keyboards happens in memory. The stored text is unchanged and no
    // unreadable copy appears, because this document counts as valid.
    EXPECT_EQ(Stored(InputControl::DATA_MAP), "<controls>" + pads + "</controls>");
    EXPECT_EQ(Stored("/Data/controls.xml.unreadable"), "");

    Send(KeyEvent{Key::UpArrow, true});
    EXPECT_TRUE(InputControl::IsKeyUp(Service().keyboardAll()));
    // After this save the document holds the custom pad set and the added keyboards, so the next
    // boot must read both back from the store.
    Service().SaveProperty();
    Restart();
    Boot();
    EXPECT_EQ(Service().joypad()->JoyJump, "B");
    EXPECT_EQ(Service().Keyboard(3)->KeyJump, Key::Keypad0);
}

TEST_F(Bindings, AControlCharacterInABindingIsNotWritten) {
    // Jump is bound to A so that the pad set can confirm and the document is accepted. The two
    // control characters are read in as they are.
    BootWith(
        R"(<control type="joy"><key type="jump" joyButton="A"/><key type="fire" joyButton="&#1;X&#x1F;"/></control>)");
    EXPECT_EQ(Service().joypad()->JoyFire,
              "\x01"
              "X\x1F");
    Service().SaveProperty();
    // XML 1.0 does not allow these characters even as numeric references, so they have to be
    // dropped when saving and only the X remains.
    EXPECT_TRUE(IsStrictXml(Stored(InputControl::DATA_MAP)));
    EXPECT_THAT(Stored(InputControl::DATA_MAP), testing::HasSubstr(R"(<key type="fire" joyButton="X" />)"));
}

TEST_F(Bindings, DamagedDefaultsStillLeaveAPadSet) {
    // This replaces the packaged defaults with a document that has the wrong root. The pad set
    // still answers, but there is no keyboard set, so callers have to expect keyboardFirst() to be
    // empty.
    AddFile("Data/controls.xml", "<other/>");
    Boot();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Service().joypad()->JoyBack, "B");
    EXPECT_FALSE(Service().keyboardFirst());
}

TEST_F(Bindings, LeftBeatsRightButOnlyWhenBothAreBound) {
    Boot();
    PropertyControl& keys = *Service().keyboardFirst();
    Send(KeyEvent{Key::RightArrow, true});
    EXPECT_EQ(keys.HorizontalDirection().x, 1);
    Send(KeyEvent{Key::LeftArrow, true});
    EXPECT_EQ(keys.HorizontalDirection().x, -1);
    EXPECT_TRUE(InputControl::IsKeyLeft(Service().keyboardAll()));
    // The left arrow is still held here, yet the set reports no movement: a direction needs both
    // of its keys bound.
    keys.KeyRight.reset();
    EXPECT_FALSE(keys.IsMove());

    Send(KeyEvent{Key::Escape, true});
    EXPECT_TRUE(keys.IsBack());
    EXPECT_FALSE(keys.IsBackPressDown() || Service().joypad()->IsBack());
}

TEST_F(Bindings, TheFirstAnnouncedPadThatPointsDecides) {
    Boot();
    // Pad 2 is plugged in first on purpose, so that the order of arrival and the order of slots
    // disagree.
    Plug(2);
    Plug(1);
    const PropertyControl& pads = *Service().joypad();
    Send(PadAxisEvent{1, PadAxis::X, -1});
    // A tilt of 0.34 is too small to count as pointing, so pad 1 decides. At 0.5 pad 2 counts and
    // wins by having arrived first, although pad 1 is pushed further.
    Send(PadAxisEvent{2, PadAxis::X, 0.34f});
    EXPECT_EQ(pads.HorizontalDirection().x, -1);
    Send(PadAxisEvent{2, PadAxis::X, 0.5f});
    EXPECT_EQ(pads.HorizontalDirection().x, 1);
    // Pad 2 points only sideways, so the vertical axis is still left to pad 1. A negative Y means
    // up.
    Send(PadAxisEvent{1, PadAxis::Y, -1});
    EXPECT_TRUE(pads.IsUp() && !pads.IsDown());

    Unplug(2);
    EXPECT_EQ(ControlPadManager::instance()->controllsCount(), 1);
    EXPECT_EQ(pads.HorizontalDirection().x, -1);
}

TEST_F(Bindings, APadPlayerHearsOnlyItsSlotAndSurvivesReplugging) {
    Boot();
    Plug(1);
    Plug(2);
    const auto player = Join(PadButtonEvent{2, PadButton::A, true});
    ASSERT_TRUE(player);
    EXPECT_EQ(player->controlIndex, 2);
    // Pad 2 still holds A while pad 1 presses X. The player jumps but does not shoot, so the other
    // slot is not heard.
    Send(PadButtonEvent{1, PadButton::X, true});
    EXPECT_TRUE(player->IsJump() && !player->IsShoot());

    Unplug(2);
    Unplug(1);
    EXPECT_FALSE(player->IsJump());
    // A pad with a different name takes over slot 2 and the player hears it, so the tie is to the
    // slot and not to the device.
    Plug(2, "Another pad");
    Send(PadButtonEvent{2, PadButton::X, true});
    EXPECT_TRUE(player->IsShoot());
}

TEST_F(Bindings, TheLockSilencesPlayersUntilAnotherJoins) {
    Boot();
    Plug(1);
    const auto keyboard = Join(KeyEvent{*Service().Keyboard(1)->KeyJump, true});
    ASSERT_TRUE(keyboard);
    MultiPlayerControl::isLock = true;
    EXPECT_FALSE(keyboard->IsJump());
    // The lock works on the player object only; the binding set underneath still reports the key.
    EXPECT_TRUE(Service().Keyboard(1)->IsJump());

    const auto pad = Join(PadButtonEvent{1, PadButton::A, true});
    // The key has been held all along, so the jump returns without a new press as soon as the
    // second player's joining lifts the lock.
    EXPECT_TRUE(keyboard->IsJump());
    EXPECT_EQ(pad->controlIndex, keyboard->controlIndex);
    // Both players have index 1, one for a keyboard set and one for a pad slot. The index alone
    // therefore does not identify a player, and Compare() has to tell the two kinds apart.
    EXPECT_FALSE(MultiPlayerControl::Compare(pad.get(), keyboard.get()));
    EXPECT_TRUE(MultiPlayerControl::Compare(pad.get(), Service().actionPressed().get()));
}

TEST_F(Bindings, NoPadJoinsWithoutAPadSet) {
    // This keyboard set can steer and confirm, so the document is accepted as it is and no pad set
    // is added from the defaults. That differs from a document holding only a pad set, which does
    // gain keyboards.
    BootWith(R"(<control type="key"><key type="left" keyValue="A"/><key type="right" keyValue="D"/>
                <key type="up" keyValue="W"/><key type="down" keyValue="S"/><key type="jump" keyValue="F"/></control>)");
    Plug(1);
    EXPECT_FALSE(Join(PadButtonEvent{1, PadButton::A, true}));
}

TEST_F(Bindings, ThePadsNameChoosesItsLayoutAndOnlyTheLeftStickInverts) {
    Feed(PadConnectEvent{1});
    Feed(PadAxisEvent{1, PadAxis::RightTrigger, 1});
    Feed(PadAxisEvent{1, PadAxis::RightY, 0.5f});
    Send(PadAxisEvent{1, PadAxis::Y, 0.5f});
    // The same raw axis is read as the left trigger under this name and as the right trigger under
    // the next one.
    EXPECT_EQ(ControlAndroid::MakeControl("Broadcom Bluetooth HID 2", 1, {})->triggerLeft(), 1);

    const auto pad = ControlAndroid::MakeControl("NVIDIA Corporation NVIDIA Controller SteelSeries FREE", 1,
                                                 {.dirStickVertical = -1});
    EXPECT_EQ(pad->triggerRight(), 1);
    // Both sticks report 0.5 and the setting is -1. The right one gives 0.5 * -1 = -0.5, while the
    // left one carries a further change of sign and comes back to 0.5.
    EXPECT_EQ(pad->stickLeftVertical(), 0.5f);
    EXPECT_EQ(pad->stickRightVertical(), -0.5f);
}

}  // namespace
}  // namespace Varnel::Game
