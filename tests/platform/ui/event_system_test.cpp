/*
 * Feeds key, mouse and touch events to a small menu and checks what gets selected and clicked. An
 * event goes through the InputSystem, and in the frames that follow, the active input module of
 * the EventSystem passes it on to the controls. Their callbacks write to a UiJournal in the same
 * scene, which the tests read and empty with TakeNotes. LoadMenu has to come first, as the helpers
 * look up objects of that scene.
 */
#include "platform/ui/event_system.h"

#include <gmock/gmock.h>

#include "platform/input/input_system.h"
#include "platform/ui/layout.h"
#include "support/engine_test.h"

namespace Varnel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Like the game's module, it selects afresh when it takes over and clears the selection when it gives way.
class TestKeysModule : public InputModule {
public:
    bool WantsToActivate() override { return Input::IsHeld(Key::DownArrow) || Input::WentDown(Key::Return); }
    void Activate() override {
        // Taken before the selection is cleared, or there would be nothing left to select again.
        // Without a selection, firstSelected is used.
        const Ref<SceneObject> selected = Events().Selected();
        Events().Select(nullptr);
        Events().Select(selected ? selected : Events().firstSelected);
    }
    void Deactivate() override { Events().Select(nullptr); }
    void Process() override {
        // Asks for the press and not for the held key, so a key that stays down for several frames
        // sends one move.
        if (Input::WentDown(Key::DownArrow)) Events().SendMove(MoveDirection::down);
        if (Input::WentDown(Key::Return)) Events().SendSubmit();
    }

private:
    EventSystem& Events() const { return *Get<EventSystem>(); }
};
VARNEL_REGISTER(TestKeysModule);

// Records calls made from scene text. A callback such as /log:Note(click a) passes its own fixed
// argument, while /log:NoteValue has none and receives the value of the event.
class UiJournal : public Component {
public:
    static void Describe(Type<UiJournal>& type) {
        type.Operation("Note", &UiJournal::Note).Operation("NoteValue", &UiJournal::NoteValue);
    }
    void Note(const std::string& line) { lines.push_back(line); }
    void NoteValue(float value) { Note(ToText(value)); }

    std::vector<std::string> lines;
};
VARNEL_REGISTER(UiJournal);

class EventSystemTest : public EngineTest {
protected:
    /// A column of the buttons a, b and c, of which a is selected, and whatever `more` adds below them.
    void LoadMenu(std::string more = {}) {
        std::string buttons;
        for (const char* name : {"a", "b", "c"}) {
            // The raw string needs its x delimiter because the text contains a closing bracket
            // followed by a quote, which would end a plain one.
            buttons += fmt::format(R"x(<object name="{0}"><UiRect size="400 80"/><UiImage/>
                <Button onClick="/log:Note(click {0})" onSelect="/log:Note(select {0})"/></object>)x",
                                   name);
        }
        Load(R"(<object name="log"><UiJournal/></object>
            <object name="events"><EventSystem firstSelected="/ui/a"/><PointerInputModule/><TestKeysModule/></object>
            <object name="ui"><Canvas/><CanvasGroup/><UiStack spacing="20"/>)" +
             buttons + more + "</object>");
        // Lets the scene start and select its first button; the notes this makes are then thrown
        // away.
        Frames(2);
        TakeNotes();
    }

    EventSystem& Events() { return At<EventSystem>("events"); }
    std::string Selected() { return Events().Selected() ? Events().Selected()->Name() : ""; }
    // Empties the journal as it reads it, so a check sees what has happened since the last one.
    std::vector<std::string> TakeNotes() { return std::exchange(At<UiJournal>("log").lines, {}); }

    // The share runs along the width: 0 is the left edge, 0.5 the middle, and 1.5 a point beyond
    // the right edge.
    Vec2 PointOn(std::string_view path, float share = 0.5f) {
        const Rect bounds = Placement::Of(At(path)).ScreenBounds();
        return bounds.Min() + bounds.Size() * Vec2(share, 0.5f);
    }
    void Feed(const InputEvent& event) {
        InputSystem::Current().Feed(event);
        Frames(3);
    }
    void Press(Key key) {
        Feed(KeyEvent{key, true});
        Feed(KeyEvent{key, false});
    }
    void Tap(std::string_view path) {
        Feed(TouchEvent{0, PointOn(path)});
        Feed(TouchEndEvent{0});
    }
};

TEST_F(EventSystemTest, MovesSkipWhatIsLockedAndStayInLine) {
    LoadMenu(R"(<object name="wide"><UiRect size="900 80"/><Button down="../b"/></object>)");
    At<Button>("ui/b").interactable = false;

    Events().SendMove(MoveDirection::right);
    EXPECT_EQ(Selected(), "a");
    // From a the move passes the locked b and reaches c, then wide. There, down is set to b by
    // hand, and as b is locked the move goes on to c.
    for (const char* expected : {"c", "wide", "c"}) {
        Events().SendMove(MoveDirection::down);
        EXPECT_EQ(Selected(), expected);
    }

    At<CanvasGroup>("ui").interactable = false;
    TakeNotes();
    Press(Key::DownArrow);
    Press(Key::Return);
    Tap("ui/a");
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(EventSystemTest, ThePressThatSwitchesModulesActsOnceFromTheLastSelection) {
    LoadMenu();
    Press(Key::Return);
    EXPECT_THAT(TakeNotes(), ElementsAre("click a"));

    Feed(MouseMoveEvent{PointOn("ui/b")});
    Press(Key::Mouse0);
    EXPECT_THAT(TakeNotes(), ElementsAre("select b", "click b"));

    // Pointing at nothing clears the selection, yet the next key starts from b, the last one
    // selected, and so reaches c.
    Feed(MouseMoveEvent{{1, 1}});
    EXPECT_EQ(Selected(), "");
    Press(Key::DownArrow);
    EXPECT_THAT(TakeNotes(), ElementsAre("select c"));

    Feed(MouseMoveEvent{{2, 2}});
    Press(Key::Return);
    // The press selects c again and clicks it once; the order of the two is left open.
    EXPECT_THAT(TakeNotes(), testing::UnorderedElementsAre("select c", "click c"));
}

TEST_F(EventSystemTest, DataHasTheLastWordOverThePointer) {
    LoadMenu(R"(<object name="focus" active="false"><UiFocus target="../c"/></object>)");
    // Without this, the last press would fall back on button a.
    Events().firstSelected = nullptr;
    Feed(MouseMoveEvent{PointOn("ui/b")});
    At("ui/focus").SetActive(true);
    // The pointer still rests on b during these frames and must not take the selection back.
    Frames(5);
    EXPECT_EQ(Selected(), "c");

    Press(Key::Return);
    Feed(MouseMoveEvent{{1, 1}});
    At("ui/focus").SetActive(false);
    TakeNotes();
    Press(Key::Return);
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(EventSystemTest, ATouchDuringPlayClicksDespiteHeldKeysAndSelectsNothing) {
    LoadMenu();
    Events().firstSelected = nullptr;
    Events().ClearSelection();

    // The key stays down to the end, so the keys module keeps asking to be active while the finger
    // taps.
    Feed(KeyEvent{Key::DownArrow, true});
    Tap("ui/b");
    Press(Key::Return);
    EXPECT_THAT(TakeNotes(), ElementsAre("click b"));
}

TEST_F(EventSystemTest, SwitchedOffItIsDeafAndItWakesWithoutThePressThatWokeIt) {
    LoadMenu();
    At("events").SetActive(false);
    Press(Key::Return);
    Feed(TouchEvent{0, PointOn("ui/b")});

    // Fed without running a frame, so the press is still new when the system is switched on.
    InputSystem::Current().Feed(KeyEvent{Key::Return, true});
    At("events").SetActive(true);
    Frames(3);
    // This finger came down while the system was off, so lifting it must not click b.
    Feed(TouchEndEvent{0});
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_EQ(Selected(), "a");
}

TEST_F(EventSystemTest, OneFingerDragsASliderWhileOthersClickOrSlideOff) {
    LoadMenu(R"(<object name="s"><UiRect size="400 80"/><UiImage/><Slider onValueChanged="/log:NoteValue"/></object>)");
    Feed(TouchEvent{1, PointOn("ui/s", 0.31f)});
    Tap("ui/a");
    Feed(TouchEvent{2, PointOn("ui/b")});
    // Finger 2 slides from b to c before it lifts, so b is selected but neither is clicked.
    Feed(TouchEvent{2, PointOn("ui/c")});
    Feed(TouchEndEvent{2});
    // Beyond the right edge the value stops at 1. The drag goes on although finger 0 has tapped in
    // between.
    Feed(TouchEvent{1, PointOn("ui/s", 1.5f)});
    Feed(TouchEndEvent{1});
    EXPECT_THAT(TakeNotes(), ElementsAre("0.3", "select a", "click a", "select b", "1"));

    At<Slider>("ui/s").Select();
    // The value is 1 already, so this makes no note; the three moves then go down by 0.1 each.
    At<Slider>("ui/s").SetValue(1);
    for (int i = 0; i < 3; ++i) Events().SendMove(MoveDirection::left);
    EXPECT_THAT(TakeNotes(), ElementsAre("0.9", "0.8", "0.7"));
}

TEST_F(EventSystemTest, AToggleShowsItsMarkAndHandsOnItsValue) {
    LoadMenu(R"(<object name="t"><UiRect size="400 80"/><UiImage/>
        <Toggle mark="mark" onValueChanged="../a:SetActive"/><object name="mark"/></object>)");
    EXPECT_FALSE(At("ui/t/mark").IsActive());
    // The toggle is off already, so no value is handed on. Otherwise a would be switched off here.
    At<Toggle>("ui/t").SetOn(false);
    EXPECT_TRUE(At("ui/a").IsActive());

    Tap("ui/t");
    EXPECT_TRUE(At("ui/t/mark").IsActive());
    // The tap has selected the toggle, so Return turns it off again and hands false to a.
    Press(Key::Return);
    EXPECT_FALSE(At("ui/a").IsActive());
}

}  // namespace
}  // namespace Varnel
