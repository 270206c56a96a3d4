// The states in which the level, not the controls, leads the player.

#include "player/guy/guy.h"
#include "player/guy/guy_anim.h"
#include "player/services/progress.h"

namespace Varnel::Game {

namespace {
// These name one-shot flags. An event sets its flag to true, and a state later reads and clears it
// in one call, so one event is answered once.
constexpr std::string_view MARKER_TELEPORTED = "on_teleported_pos";
constexpr std::string_view MARKER_SHOP_IN = "isShop";
constexpr std::string_view MARKER_SHOP_EXIT = "isShopExitButton";
}  // namespace

void Guy::OnTeleportedToPosition() { state.SetMarkerBool(MARKER_TELEPORTED, true); }
void Guy::OnShopIn() { state.SetMarkerBool(MARKER_SHOP_IN, true); }
void Guy::OnShopButtonExit() { state.SetMarkerBool(MARKER_SHOP_EXIT, true); }
bool Guy::TakeShopRequest() { return state.GetMarkerBoolAndClean(MARKER_SHOP_IN); }

// A checkpoint teleport goes first. With none entered, the player is led out through the exit.
Guy::Next Guy::IntoTeleport() const { return teleEnteredCheckpoint ? &Guy::StOnTele : &Guy::StOnExit; }

State Guy::StFallToTele() {
    const float clipTime = Time::Now() + FALL_CLIP_DELAY;
    RestoreGravity();
    while (!IsGrounded() && !isDie) {
        // A grace jump can still start here, and would keep the feet off the ground for good.
        if (velocity().y <= 0) SetIsJumped(false);
        if (Time::Now() > clipTime) anims->SetAnimFall();
        co_yield true;
    }
    // Ground is tested before death. A player who lands and dies at once still enters the teleport
    // state, whose loop then ends on isDie and leads to StateDestroy.
    state.SetState(IsGrounded() ? IntoTeleport() : &Guy::StateDestroy);
}

State Guy::StOnTele() {
    // The checkpoint must be set here; IntoTeleport picks this state only when it is.
    Face(teleEnteredCheckpoint->FadeGuyDirect());
    const bool isStanding = teleEnteredCheckpoint->IsEnteredByKeyUp();
    const float walkingSpeed = isStanding ? 0 : Profile().speedMove;
    if (isStanding) {
        anims->SetAnimIdle();
    } else {
        anims->SetAnimMove();
    }
    while (!isDie) {
        if (state.GetMarkerBoolAndClean(MARKER_TELEPORTED)) {
            // Cleared before StateIdle, so that a later IntoTeleport does not choose this state
            // for a teleport already used.
            teleEnteredCheckpoint = nullptr;
            co_return state.SetState(&Guy::StateIdle);
        }
        // Written anew each frame, because OnTeleported sets speedMove to 0.
        speedMove = walkingSpeed;
        co_yield true;
    }
    state.SetState(&Guy::StateDestroy);
}

State Guy::StOnExit() {
    if (teleEnteredExit) Face(teleEnteredExit->FadeGuyDirect());
    anims->SetAnimMove();
    while (!isDie) {
        speedMove = Profile().speedMove;
        co_yield true;
    }
    state.SetState(&Guy::StateDestroy);
}

State Guy::StShopIn() {
    anims->SetAnimIdle();
    while (!IsControlBack() && !state.GetMarkerBoolAndClean(MARKER_SHOP_EXIT)) {
        speedMove = 0;
        co_yield true;
    }
    state.SetState(&Guy::StateIdle);
    if (provider<IShopPanel>) provider<IShopPanel>->OnGuyOutShop(*this);
    while (IsControlBack()) co_yield true;
    while (provider<IShopPanel> && !provider<IShopPanel>->IsShopHide()) co_yield true;
}

State Guy::StMoveLock() {
    // Taking the message out makes the lock work once; left in place, it would send StateIdle
    // straight back here. A lock of 2 taken at time 10 holds through 12, and with no message the
    // player still waits one frame.
    const float releaseTime = Time::Now() + std::exchange(msgTriggsMoveLock, std::nullopt).value_or(0);
    anims->SetAnimIdle();
    while (Time::Now() <= releaseTime) {
        speedMove = 0;
        co_yield true;
    }
    state.SetState(&Guy::StateIdle);
}

}  // namespace Varnel::Game
