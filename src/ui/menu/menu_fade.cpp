/*
 * Polls the fade's animator state instead of counting time, so the fade's length is not repeated
 * here.
 */
#include "ui/menu/menu_fade.h"

#include "core/loading/names.h"
#include "level/exits/services.h"

namespace Varnel::Game {

Routine FadeMenuOut(Ref<Animator> fade, float pollSeconds, bool isFirstLookAtOnce) {
    if (fade) fade->SetBool(MENU_FADE_START, true);
    EndLevelMusic();
    // With 0.5 seconds and a false flag, the first look comes after half a second, even without a
    // fade.
    if (!isFirstLookAtOnce) co_await Wait(pollSeconds);
    while (fade && !fade->IsInState(MENU_FADE_COVERED)) co_await Wait(pollSeconds);
}

}  // namespace Varnel::Game
