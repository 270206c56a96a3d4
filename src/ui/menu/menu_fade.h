#pragma once

#include "platform/animation/animator.h"

namespace Varnel::Game {

/// Starts a menu's fade and ends the level's music, then returns once the fade covers the screen, so that the scene
/// may change unseen. Without a fade it returns at its first look. It looks every `pollSeconds`, or every frame for 0,
/// and with `isFirstLookAtOnce` before the first wait too.
Routine FadeMenuOut(Ref<Animator> fade, float pollSeconds, bool isFirstLookAtOnce);

}  // namespace Varnel::Game
