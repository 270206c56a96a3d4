#pragma once

#include <vector>

#include "platform/base/maths.h"

namespace Varnel {

struct Resolution {
    int width = 0;
    int height = 0;

    bool operator==(const Resolution&) const = default;
};

/// The window. Without one (headless play) the same settings are kept for the off-screen picture. The resolution and
/// full screen that SetResolution and SetFullScreen are given are the player's choice, which the next run starts with.
namespace Display {

/// The longest side of a window or of the off-screen picture, in pixels.
inline constexpr int MAX_SIDE = 8192;

/// In pixels.
Vec2 Size();
/// From small to large, each once.
std::vector<Resolution> Resolutions();
Resolution CurrentResolution();
void SetResolution(Resolution resolution, bool fullScreen);
bool IsFullScreen();
void SetFullScreen(bool fullScreen);
/// 0 is off; otherwise the number of vertical blanks between pictures.
int VSyncCount();
void SetVSyncCount(int count);

}  // namespace Display

}  // namespace Varnel
