/*
 * Drives scene changes through the loader and the intro timer, then looks at the current scene's
 * name and at whether the overlay is up. The added scenes are bare, so what happens depends on
 * their names and on a start fade in one of them. The loader is set up once per test and is still
 * asked for its state after the scene has changed.
 */
#include "core/loading/fx_loader_view.h"
#include "platform/input/input_system.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

class LoadingTest : public EngineTest {
protected:
    LoadingTest() {
        AddFile("scenes/bare.xml", "<scene/>");
        AddFile("scenes/descend.xml", "<scene/>");
        AddFile("scenes/menu_bare.xml", "<scene/>");
        // The one scene whose contents include a start fade, which takes the overlay away.
        AddFile("scenes/fading.xml", R"(
            <scene><object tag="fade_start" template="levels/cover" controller="levels/fade_start"/></scene>)");
    }

    void LoadWithLoader(const std::string& others = "") {
        Load(R"(<object><FxLoaderView/><object active="false"/></object>)" + others);
    }

    static bool IsCovered() { return FxLoaderView::instance()->isShow(); }
};

TEST_F(LoadingTest, TheOverlayCoversANewLevelUntilItsStartFade) {
    LoadWithLoader();
    FxLoaderView::LoadScene("fading");
    Seconds(0.4f);
    EXPECT_EQ(FxLoaderView::currentLevelName(), "fading");
    EXPECT_TRUE(IsCovered());
    // The new level is covered at 0.4 s and uncovered by 0.6 s.
    Seconds(0.2f);
    EXPECT_FALSE(IsCovered());

    Seconds(1);
    FxLoaderView::LoadScene("bare");
    Seconds(3);
    // Without a start fade nothing lifts the overlay, even after 3 s.
    EXPECT_TRUE(IsCovered());
}

TEST_F(LoadingTest, ReloadsMenusEndingsAndUnknownScenesGoWithoutIt) {
    LoadWithLoader();
    // "test" is the name of the scene that Load makes, so this is a reload.
    for (const char* name : {"test", "menu_bare", "descend"}) {
        FxLoaderView::LoadScene(name);
        Frames();
        EXPECT_EQ(Scene::Name(), name);
        EXPECT_FALSE(IsCovered()) << name;
    }
    FxLoaderView::LoadScene("missing");
    Frames();
    EXPECT_FALSE(IsCovered());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(LoadingTest, AnIntroEndsOnTimeOrAtAConfirmIfThatIsAllowed) {
    for (const bool isSkippable : {false, true}) {
        Load(fmt::format(R"(<object><FxTimeOrFireToLoadScene sceneName="bare" time="1" isFireActive="{}"/></object>)",
                         isSkippable));
        InputSystem::Current().Feed(KeyEvent{Key::Return, true});
        Seconds(0.9f);
        EXPECT_EQ(Scene::Name(), isSkippable ? "bare" : "test");
        // The release makes the key press of the second pass a new one.
        InputSystem::Current().Feed(KeyEvent{Key::Return, false});
        Seconds(0.2f);
        EXPECT_EQ(Scene::Name(), "bare");
    }
}

}  // namespace
}  // namespace Varnel::Game
