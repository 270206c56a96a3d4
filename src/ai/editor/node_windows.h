#pragma once

#include <memory>

#include "ai/editor/unit_window.h"

namespace Varnel::Game::Behavior {

/// The small buttons of a window, in its own coordinates.
Rect OptionsButtonRect(Rect content);
Rect DeleteButtonRect(Rect content);
Rect AddButtonRect(Rect content);

/// The window for a node of that kind.
std::unique_ptr<UnitWindow> MakeWindow(BComponent& node, UnitArrang& arrang);

}  // namespace Varnel::Game::Behavior
