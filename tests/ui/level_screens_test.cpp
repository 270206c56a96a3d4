/*
 * Plays the pause panels, the completed screen and the dialog box in a small level with a player.
 * SetUp boots the map and shop managers, which stay in use across scenes; Enter then loads the
 * level and waits for its start fade, and Press sends keys with a wait after each. Results are
 * read from the time scale, the scene's name and the screens' own state.
 */
#include "input/input_test.h"
#include "platform/ui/widgets.h"
#include "player/guy/guy.h"
#include "progression/map/map_manager.h"
#include "ui/completed/completed_ui.h"
#include "ui/dialog/ui_dialog.h"
#include "ui/pause/pause_ui.h"

namespace Varnel::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Takes the kit's pause panel out and puts the strip in its place; its menu item leads to "away".
constexpr std::string_view STRIP =
    R"(<child path="pause" remove="true"/><object template="hud/pause_strip" menu="away"/>)";

/// A level with the packaged kit, and the scenes "away" and "menu_main" to leave for.
class LevelScreens : public InputTest {
protected:
    static constexpr float START_FADE_SECONDS = 1;
    static constexpr float PANEL_SECONDS = 0.5f;

    // The scenes are added before the engine boots, so that leaving the level has somewhere to go.
    void SetUp() override {
        AddFile("scenes/away.xml", "<scene/>");
        AddFile("scenes/menu_main.xml", "<scene/>");
        Boot(R"(<object template="managers/map"/><object template="managers/shop"/>)");
    }

    // Extra objects come last, after the kit, so that they can remove or replace parts of it. A
    // shorter wait lets a test act while the start fade still runs.
    void Enter(std::string_view objects = "", float seconds = START_FADE_SECONDS) {
        Load(R"(<use template="levels/kit" zone="yard"/>
                <child path="limits"><object name="main" template="camera/line" position="0 3"/></child>
                <object template="ground/solid" zone="yard" position="-10 0" size="20 2"/>
                <object template="crew/blue" name="Guy" position="0 0.69"><Guy fadeDie="/fade_die"/></object>)" +
             std::string(objects));
        Seconds(seconds);
    }

    // The wait lets a panel settle before the next key. Seconds counts real time, so it passes
    // during a pause too.
    void Press(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            Tap(key);
            Seconds(PANEL_SECONDS);
        }
    }

    static bool IsPaused() { return Time::Scale() == 0; }
    static std::string Shown(std::string_view card) { return At("completed").Find(card)->Find<UiText>("count")->text; }
};

// Pause is asked for during the start fade, under a lock, in slow motion and with the player dead.
// After the first three the obstacle is taken away, and the old request must not take effect then.
TEST_F(LevelScreens, ARefusedPauseIsNotKeptForLater) {
    Enter(R"(<object name="slow" active="false"><FxTimeSlow/></object>)", 0.1f);
    Press({Key::Escape});
    Seconds(START_FADE_SECONDS);
    EXPECT_FALSE(IsPaused()) << "start fade";

    LockPause(true);
    At<PauseUI>("pause").OnButtonPause();
    Frames(2);
    LockPause(false);
    Frames(5);
    EXPECT_FALSE(IsPaused()) << "lock";

    At("slow").SetActive(true);
    Press({Key::Escape});
    At("slow").SetActive(false);
    EXPECT_TRUE(At<PauseUI>("pause").isIdle()) << "slow motion";

    At<Guy>("Guy").isDie = true;
    Tap(Key::Escape);
    EXPECT_FALSE(IsPaused()) << "nobody alive";
}

TEST_F(LevelScreens, WithoutAStartFadeThereIsNoPause) {
    Enter(R"(<child path="hud/FADE_start" remove="true"/>)");
    Press({Key::Escape});
    EXPECT_FALSE(IsPaused());
}

TEST_F(LevelScreens, ThePauseHoldsEffectsAndForgetsAnswersThatItDidNotTake) {
    Enter(R"(<object name="hum"><AudioSource pitch="1.5"/><SoundMultiAudio/></object>)");
    auto& pause = At<PauseUI>("pause");
    // An answer given while no pause is open must not act once one opens.
    pause.OnButtonRestart();
    Press({Key::Escape});
    EXPECT_TRUE(pause.isPauseOn());
    EXPECT_EQ(At<AudioSource>("hum").pitch, 0);

    // Two answers in one frame: Continue is taken, and the pitch returns to its own 1.5 rather
    // than to 1.
    pause.OnButtonMenu();
    pause.OnButtonContinue();
    Seconds(PANEL_SECONDS);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(At<AudioSource>("hum").pitch, 1.5f);

    // A kept Menu answer would change the scene here. A kept restart would load "test" again, so
    // the name alone would not show it; the pause would be gone.
    Press({Key::Escape});
    Seconds(1);
    EXPECT_EQ(Scene::Name(), "test");
    EXPECT_TRUE(IsPaused());
}

TEST_F(LevelScreens, TheStripMovesOneItemAPushAndAsksBeforeLeaving) {
    Enter(STRIP);
    // Left on the first item stays there; otherwise the held Right, which moves one item in a
    // second, would not end on "exit".
    Press({Key::Escape, Key::LeftArrow});
    Feed(KeyEvent{Key::RightArrow, true});
    Seconds(1);
    Send(KeyEvent{Key::RightArrow, false});
    EXPECT_TRUE(At("pause/stripe/exit").IsActive());

    // Return asks the question, and Escape does not close it: it still stands on "no". Left and
    // Right return to "no", and Return then closes it.
    Press({Key::Return, Key::Escape});
    EXPECT_TRUE(At("pause/stripe/Choose/no").IsActive());
    Press({Key::LeftArrow, Key::RightArrow, Key::Return});
    EXPECT_FALSE(At("pause/stripe/Choose/frame").IsActive());
    Press({Key::Escape});
    EXPECT_FALSE(IsPaused());

    // Right goes to "exit", Return asks, Left goes from "no" to "yes", and Return confirms.
    Press({Key::Escape, Key::RightArrow, Key::Return, Key::LeftArrow, Key::Return});
    EXPECT_EQ(Scene::Name(), "away");
    EXPECT_FALSE(IsPaused());
}

TEST_F(LevelScreens, TheStripsLastItemRestartsOnEitherButton) {
    Enter(STRIP);
    // The restarted scene has the same name, so the reload shows in this reference, which empties
    // when the old player is destroyed.
    const Ref<SceneObject> before = &At("Guy");
    Press({Key::Escape, Key::RightArrow, Key::RightArrow, Key::RightArrow, Key::Escape});
    EXPECT_FALSE(before);
    EXPECT_EQ(Scene::Name(), "test");
    EXPECT_FALSE(IsPaused());
}

TEST_F(LevelScreens, ResultsAreThoseOfThisRunEvenWhereTheExitComesAfterTheScreen) {
    const std::string_view ending = R"(<object template="hud/completed"/>
        <object name="Exit" position="5 1"><TeleBetweenLevels area="2 2" nextSceneName="away"/></object>)";
    // Puts the player into the exit's area and waits until the results are up.
    const auto finish = [this] {
        At("Guy").SetPosition2D({5, 0.69f});
        Seconds(1.5f);
    };

    Enter(ending);
    MapManager::instance()->OnCollectCoins(12);
    MapManager::instance()->OnCollectGun("mortar");
    MapManager::instance()->CollectBlueprint({"a"});
    finish();
    EXPECT_EQ(Shown("cash"), "12");
    EXPECT_EQ(Shown("blueprints"), "1 / 5");
    EXPECT_TRUE(At("completed/gun/mortar").IsActive());

    // The MapManager outlives the level, so the 12 coins of the first run must not show in the
    // second.
    Enter(ending);
    finish();
    EXPECT_EQ(Shown("cash"), "0");

    // Continue leads to "away" and Menu to "menu_main", so the final scene tells which choice won.
    CompletedUI::instance()->OnButtonContinue();
    Frames(3);
    CompletedUI::instance()->OnButtonMenu();
    Seconds(PANEL_SECONDS);
    EXPECT_EQ(Scene::Name(), "away") << "the first choice stands";
}

TEST_F(LevelScreens, ATalkGoesAwayForTheCompletedScreenAndStaysAway) {
    Enter(R"(<object template="hud/completed"/>
        <object name="Exit" position="5 1"><TeleBetweenLevels area="2 2" nextSceneName="away"/></object>
        <object template="dialog/mind" id="l5_start_h"/><object template="dialog/mind" id="l5_start2_h"/>
        <object name="late" template="dialog/mind" id="l1_hole" active="false"/>)");
    const auto& box = At<UIDialog>("dialog");
    const auto& text = At<UiText>("dialog/dialogbox/textbox");
    ASSERT_TRUE(box.isDialogAnimShow());
    ASSERT_FALSE(text.text.empty()) << "the first line is being typed";

    // The exit is reached while the first line is being typed and the second still waits. Both
    // have to be given up.
    At("Guy").SetPosition2D({5, 0.69f});
    for (int frame = 0; frame < 120 && !box.isDialogAnimHide(); ++frame) Frames();
    EXPECT_TRUE(box.isDialogAnimHide());
    EXPECT_FALSE(CompletedUI::instance()->isWaitFor()) << "the box is gone before the results show";

    // A line asked for after the box has gone must not bring it back, even while the results wait
    // for an answer.
    At("late").SetActive(true);
    for (int frame = 0; frame < 300; ++frame) {
        Frames();
        EXPECT_TRUE(box.isDialogAnimHide()) << "frame " << frame;
    }
    EXPECT_TRUE(text.text.empty());
    EXPECT_TRUE(CompletedUI::instance()->isWaitFor());
}

TEST_F(LevelScreens, WithoutAnExitTheCompletedScreenLeadsToTheMenu) {
    Enter(R"(<object template="hud/completed"/>)");
    // There is no exit to name the next scene, so Continue falls back to the main menu and logs
    // exactly one error.
    CompletedUI::instance()->OnButtonContinue();
    CompletedUI::instance()->OnFadeStart();
    Seconds(2);
    EXPECT_EQ(Scene::Name(), "menu_main");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Exit")));
}

}  // namespace
}  // namespace Varnel::Game
