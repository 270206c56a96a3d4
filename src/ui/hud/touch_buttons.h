#pragma once

#include "input/touch/v_control.h"

namespace Varnel::Game {

/// For a screen that takes the player's choice over a level. A scene without touch buttons needs neither.
inline void FreezeTouchButtons() {
    if (const auto panel = VControl::instance()) panel->OnHideOn();
}

inline void ReleaseTouchButtons() {
    if (const auto panel = VControl::instance()) panel->OnHideOff();
}

}  // namespace Varnel::Game
