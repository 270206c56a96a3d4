/*
 * Each pickup passes the request to the Guy on the collider's object and returns its answer; an
 * object without a Guy counts as a refusal, so the pickup stays.
 */
#include "player/pickups/gear_pickups.h"

#include "player/guy/guy.h"

namespace Varnel::Game {

VARNEL_REGISTER(BoxHelmet);
VARNEL_REGISTER(ShoeCollect);
VARNEL_REGISTER(GrenadeBox);

bool BoxHelmet::OnActionTake(Collider& player) {
    const Ref<Guy> guy = player.Object().Get<Guy>();
    return guy && guy->OnTakeHelmet();
}

bool ShoeCollect::OnActionTake(Collider& player) {
    const Ref<Guy> guy = player.Object().Get<Guy>();
    return guy && guy->OnTakeShoes();
}

bool GrenadeBox::OnActionTake(Collider& player) {
    const Ref<Guy> guy = player.Object().Get<Guy>();
    return guy && guy->OnTakeGrenades();
}

}  // namespace Varnel::Game
