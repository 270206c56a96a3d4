#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/render/window/window.h"
#include "platform/storage/files.h"
#include "platform/storage/package.h"
#include "support/engine_test.h"

namespace Varnel {
namespace {

constexpr Resolution FIRST_START{1280, 720};

/// In the game's own window. tests.cmake runs these on a screen of their own, larger than the first-start window
/// unless a test's name says that the screen is small.
class DisplayInWindowTest : public EngineTest {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display";
        Restart(true);
    }

    static Window& OpenWindow() { return *RenderSystem::Current().OpenWindow(); }
    static Resolution Desktop() { return OpenWindow().DisplayModes().front(); }
    static uint32_t WindowFlags() { return SDL_GetWindowFlags(OpenWindow().Handle()); }
    static bool IsOverTheDesktop() {
        return (WindowFlags() & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    }

    /// The window that the game is seen in: as it says, and as it is.
    static void ExpectWindow(Resolution size, bool fullScreen) {
        const auto text = [](Resolution shown) { return fmt::format("{}x{}", shown.width, shown.height); };
        EXPECT_EQ(text(Display::CurrentResolution()), text(size));
        EXPECT_EQ(Display::IsFullScreen(), fullScreen);
        EXPECT_EQ(IsOverTheDesktop(), fullScreen);
        EXPECT_TRUE(WindowFlags() & SDL_WINDOW_SHOWN);
    }
};

TEST_F(DisplayInWindowTest, TheNextRunStartsWithTheWindowChosenLast) {
    ExpectWindow(FIRST_START, false);
    const Resolution desktop = Desktop();
    ASSERT_GT(desktop.width, 1600) << "the screen is too small for this test";
    ASSERT_GT(desktop.height, 900) << "the screen is too small for this test";

    Display::SetResolution({1600, 900}, false);
    Restart(true);
    ExpectWindow({1600, 900}, false);

    // In full screen a resolution may be chosen too. The next run starts over the desktop in its own mode, and the
    // window that it leaves full screen for is the one chosen.
    Display::SetFullScreen(true);
    Display::SetResolution({960, 540}, true);
    Restart(true);
    ExpectWindow(desktop, true);
    Display::SetFullScreen(false);
    ExpectWindow({960, 540}, false);

    Restart(true);
    ExpectWindow({960, 540}, false);
}

TEST_F(DisplayInWindowTest, ADamagedChoiceOrOneTooLargeForTheScreenStartsTheFirstStartWindow) {
    const Resolution desktop = Desktop();
    const struct {
        std::string stored;
        std::string logged;
    } cases[] = {
        {R"(<display width="1600" hei)", "is unreadable"},
        {R"(<display width="1600" height="nine hundred" fullScreen="true"/>)", "is unreadable"},
        {R"(<display height="900" fullScreen="true"/>)", "no window is 0 x 900"},
        {R"(<display width="1600" height="-900"/>)", "no window is 1600 x -900"},
        {R"(<window width="1600" height="900"/>)", "is unreadable"},
        {fmt::format(R"(<display width="{}" height="{}" fullScreen="true"/>)", desktop.width, desktop.height + 1),
         "larger than the desktop"},
    };
    for (const auto& [stored, logged] : cases) {
        SCOPED_TRACE(stored);
        WriteFileAtomically(userFolder / "display.xml", stored);
        std::vector<std::string> lines;
        const Log::Listener logging([&lines](Log::Level, std::string_view text) { lines.emplace_back(text); });
        Restart(true);
        ExpectWindow(FIRST_START, false);
        EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(logged)));
    }
}

// tests.cmake runs this one alone, on a screen smaller than the first-start window.
TEST_F(DisplayInWindowTest, OnASmallScreenTheFirstStartWindowIsNotTakenForAChoice) {
    const Resolution desktop = Desktop();
    ASSERT_LT(desktop.width, FIRST_START.width) << "the screen is too large for this test";
    std::vector<std::string> lines;
    const Log::Listener logging([&lines](Log::Level, std::string_view text) { lines.emplace_back(text); });
    Restart(true);
    ExpectWindow(FIRST_START, false);
    EXPECT_THAT(lines, testing::Contains(fmt::format(
                           "The window of 1280x720 that opens at first start is larger than the desktop of {}x{}",
                           desktop.width, desktop.height)));
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("chosen"))));
}

TEST_F(DisplayInWindowTest, AnIconThatClaimsAVastSizeIsRefusedByItsNameAndThatSize) {
    create_directories(userFolder / "data/art/ui");
    // The signature and the start of a header that claims 30000 x 30000 pixels.
    std::ofstream(userFolder / "data/art/ui/icon.png", std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30", 24);
    Package::Current().AddFolder(userFolder / "data");
    const Window window(FIRST_START);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("art/ui/icon.png claims 30000 x 30000 pixels")));
}

}  // namespace
}  // namespace Varnel
