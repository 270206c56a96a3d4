#pragma once

#include <optional>

#include "platform/render/display.h"

namespace Varnel {

/// The window that the player chose last, kept in the user folder as the engine's own file for the next run to start
/// with. The game's preferences are not in it.
struct DisplayChoice {
    /// The window's size; while in full screen, the size that it goes back to.
    Resolution resolution;
    bool isFullScreen = false;

    /// None at first start, and when what is stored cannot be read or names no window size, which is logged.
    static std::optional<DisplayChoice> Load();
    /// Trouble with the disk is logged.
    void Save() const;
};

}  // namespace Varnel
