/*
 * Reads and changes the display settings held by the render system, and passes changes on to the
 * window when one is open. The settings are written first, so they hold the same choice with or
 * without a window. Changes of resolution or full screen are also saved for later runs, but the
 * vertical sync count is not.
 */
#include "platform/render/display.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/render/display_choice.h"
#include "platform/render/render_system.h"
#include "platform/render/window/window.h"

namespace Varnel::Display {

namespace {

constexpr int MAX_VSYNC_COUNT = 4;
/// Offered even where the display has no such mode, since a window can take any size.
constexpr std::array<Resolution, 4> COMMON_SIZES{{{960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}}};

RenderSystem::Settings& Settings() { return RenderSystem::Current().settings; }
Window* OpenWindow() { return RenderSystem::Current().OpenWindow(); }
void Remember() { DisplayChoice{Settings().resolution, Settings().isFullScreen}.Save(); }

}  // namespace

Vec2 Size() {
    return OpenWindow() ? OpenWindow()->PixelSize() : Vec2(Settings().resolution.width, Settings().resolution.height);
}

std::vector<Resolution> Resolutions() {
    std::vector<Resolution> all = OpenWindow() ? OpenWindow()->DisplayModes() : std::vector{COMMON_SIZES.back()};
    // Copied rather than referenced, because the push_back below may reallocate the list.
    const Resolution desktop = all.front();
    for (const Resolution size : COMMON_SIZES) {
        if (size.width <= desktop.width && size.height <= desktop.height) all.push_back(size);
    }
    // Sorting puts equal sizes side by side, which std::unique needs to remove every duplicate.
    std::ranges::sort(all, {}, [](Resolution size) { return std::pair(size.width, size.height); });
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

Resolution CurrentResolution() { return OpenWindow() ? OpenWindow()->Size() : Settings().resolution; }

void SetResolution(Resolution resolution, bool fullScreen) {
    // A size that isn't positive keeps the old resolution, yet the full screen choice still
    // applies. A width of 10000 becomes 8192.
    if (resolution.width > 0 && resolution.height > 0) {
        Settings().resolution = {std::min(resolution.width, MAX_SIDE), std::min(resolution.height, MAX_SIDE)};
    }
    Settings().isFullScreen = fullScreen;
    if (OpenWindow()) OpenWindow()->Resize(Settings().resolution, fullScreen);
    Remember();
}

bool IsFullScreen() { return Settings().isFullScreen; }

void SetFullScreen(bool fullScreen) {
    if (std::exchange(Settings().isFullScreen, fullScreen) == fullScreen) return;
    if (OpenWindow()) {
        // Keeps the windowed size for the way back: a 1280 by 720 window returns to that size
        // after full screen.
        if (fullScreen) Settings().resolution = OpenWindow()->Size();
        OpenWindow()->Resize(fullScreen ? OpenWindow()->DisplayModes().front() : Settings().resolution, fullScreen);
    }
    Remember();
}

int VSyncCount() { return Settings().vSyncCount; }

void SetVSyncCount(int count) {
    Settings().vSyncCount = std::clamp(count, 0, MAX_VSYNC_COUNT);
    // The window is only told on or off; the clamped count stays in the settings, so 7 is stored
    // as 4.
    if (OpenWindow()) OpenWindow()->SetVSync(count > 0);
}

}  // namespace Varnel::Display
