/*
 * Runs the player's own states as coroutines. Each one sets its clip on entry and then loops: a
 * NextFrom method looks for a reason to leave, GoTo switches to the state it names, and if there
 * is none the state writes speedMove and yields until the next frame. The order of the tests in
 * those methods is the priority of the reasons. The states do not set the velocity themselves;
 * OnStep builds it from speedMove, the direction and the jump fields, and the states read the
 * result back through velocity and IsGrounded.
 */
#include "player/gear/grenade.h"
#include "player/gear/knife.h"
#include "player/guy/guy.h"
#include "player/guy/guy_anim.h"
#include "player/guy/guy_sounds_fx.h"

namespace Varnel::Game {

namespace {
/// A press this soon after a grab does not jump off the ledge.
constexpr float LEDGE_SETTLE_SECONDS = 0.05f;
/// The share of its speed that a player who attacks on the ground keeps from frame to frame.
constexpr float ATTACK_SLIDE = 0.9f;
}  // namespace

// On the ground. Fire that is held on entry is latched: it starts no attack until it has been released.

State Guy::StateIdle() {
    // Tested before the clip is set, so a player who lands with a direction held does not flash
    // the idle clip.
    if (IsControlMove()) co_return state.SetState(&Guy::StateMove);
    bool isFireLatched = IsControlFire();
    anims->SetAnimIdle();
    if (!Lift()) SetIsLockJump(false);
    while (!GoTo(NextFromIdle(isFireLatched))) {
        // Can only go from true to false. Fire held, released and pressed again gives true, false,
        // false, so the second press may attack.
        isFireLatched = isFireLatched && IsControlFire();
        speedMove = 0;
        co_yield true;
    }
}

Guy::Next Guy::NextFromIdle(bool isFireLatched) {
    // Comes before the death test; the air states test isDie themselves.
    if (!IsGrounded()) return UpOrDown();
    if (isDie) return &Guy::StateDestroy;
    if (IsControlMove()) return &Guy::StateMove;
    if (const Next detour = GroundDetour(isFireLatched)) return detour;
    if (isTryResurrectSomeone) return &Guy::StResurrectSomeone;
    // Asking clears the request, so it comes after the reasons above. If one of them wins, the
    // request stays for a later visit to this state.
    if (TakeShopRequest()) return &Guy::StShopIn;
    // The message is only looked at here; StMoveLock takes it.
    return msgTriggsMoveLock ? &Guy::StMoveLock : nullptr;
}

State Guy::StateMove() {
    anims->SetAnimMove();
    bool isFireLatched = IsControlFire();
    if (Lift()) SetIsLockJump(false);
    while (!GoTo(NextFromMove(isFireLatched))) {
        isFireLatched = isFireLatched && IsControlFire();
        Steer();
        co_yield true;
    }
}

Guy::Next Guy::NextFromMove(bool isFireLatched) const {
    if (!IsGrounded()) return UpOrDown();
    if (isDie) return &Guy::StateDestroy;
    if (!IsControlMove()) return &Guy::StateIdle;
    if (const Next detour = GroundDetour(isFireLatched)) return detour;
    return msgTriggsMoveLock ? &Guy::StMoveLock : nullptr;
}

Guy::Next Guy::GroundDetour(bool isFireLatched) const {
    // A teleport does not wait for the fire button to be released; the attacks below do.
    if (IsTeleporting()) return IntoTeleport();
    if (isFireLatched) return nullptr;
    if (knife->isAttack()) return &Guy::StKnifeAttackGround;
    return grenade->isThrow() ? &Guy::StGrenadeAttackGround : nullptr;
}

State Guy::StResurrectSomeone() {
    anims->SetAnimIdle();
    while (IsGrounded() && !isDie && isTryResurrectSomeone) {
        speedMove = 0;
        co_yield true;
    }
    if (!IsGrounded()) co_return state.SetState(UpOrDown());
    state.SetState(isDie ? &Guy::StateDestroy : &Guy::StateIdle);
}

// In the air

State Guy::StateJump() {
    anims->SetAnimJump();
    sounds->PlayFx(properties.IsNothing() ? GuySoundsFx::SoundType::jump : GuySoundsFx::SoundType::jumpWithGun);
    RestoreGravity();
    SetIsJumped(true);
    while (!GoTo(NextFromJump())) {
        Steer();
        co_yield true;
    }
    SetIsJumped(false);
}

Guy::Next Guy::NextFromJump() const {
    if (isDie) return &Guy::StateDestroy;
    return velocity().y <= 0 ? &Guy::StateFall : AirDetour();
}

State Guy::StateFall() {
    // A drop shorter than this delay keeps the clip that was showing.
    const float clipTime = Time::Now() + FALL_CLIP_DELAY;
    RestoreGravity();
    SetIsJumped(false);
    if (!Lift()) SetIsLockJump(false);
    while (!GoTo(NextFromFall())) {
        // Chosen anew each frame, so that the clip follows what the hands hold.
        if (Time::Now() > clipTime) anims->SetAnimFall();
        Steer();
        co_yield true;
    }
}

Guy::Next Guy::NextFromFall() {
    if (IsGrounded()) return Land(&Guy::StateIdle);
    if (isDie) return &Guy::StateDestroy;
    // A bounce, a jetpack burst or a grace jump in OnStep can turn a fall into a rise.
    if (velocity().y > 0) return &Guy::StateJump;
    return ActiveClimb().IsClimb ? &Guy::StateClimbHold : AirDetour();
}

Guy::Next Guy::AirDetour() const {
    if (IsTeleporting()) return &Guy::StFallToTele;
    if (knife->isAttack()) return &Guy::StKnifeAttackFall;
    return grenade->isThrow() ? &Guy::StGrenadeAttackFall : nullptr;
}

// On a ledge

State Guy::StateClimbHold() {
    if (!climbLeft.IsClimb && !climbRight.IsClimb) co_return state.SetState(&Guy::StateFall);
    anims->SetAnimClimbHold();
    SetIsJumped(true);
    const float jumpReadyTime = Time::Now() + LEDGE_SETTLE_SECONDS;
    const float releaseTime = Time::Now() + Profile().timeStayOnGrip;
    Object().SetPosition2D(ActiveClimb().GetHoldPosition());

    // The jump that led to the grab must be released before a press counts.
    bool isJumpReleased = false;
    // Death, the down control, a spent grip time or a gun in the hands ends the hold, as does a
    // lost ledge below.
    while (!isDie && !IsControlDown() && Time::Now() <= releaseTime && !HoldsGun()) {
        isJumpReleased = isJumpReleased || !IsControlJump();
        // After a grab at 10.00, a jump released at 10.02 and pressed again at 10.04 is too early,
        // but it works once the time passes 10.05 if it is still held.
        if (isJumpReleased && IsControlJump() && Time::Now() > jumpReadyTime) {
            // This only marks the jump. The speed comes from LeaveLedge, which OnStep calls when
            // ActiveClimb().IsJump() is true.
            climbLeft.Jump();
            climbRight.Jump();
            co_return state.SetState(&Guy::StateJump);
        }
        if (!HasLedge()) break;
        speedMove = 0;
        co_yield true;
    }
    LetGoOfLedge();
    state.SetState(isDie ? &Guy::StateDestroy : &Guy::StateFall);
}

bool Guy::HasLedge() const { return climbLeft.HasGround() || climbRight.HasGround(); }

void Guy::LetGoOfLedge() {
    climbLeft.Throw();
    climbRight.Throw();
}

// Attacks

State Guy::StKnifeAttackGround() {
    anims->SetAnimKnife();
    while (!GoTo(NextFromGroundAttack(knife->isAttack(), &Guy::StKnifeAttackFall))) {
        // Shrinks by a tenth each frame: 5 becomes 4.5, then 4.05. The facing cannot be changed,
        // as Steer is not called.
        speedMove *= ATTACK_SLIDE;
        co_yield true;
    }
}

State Guy::StGrenadeAttackGround() {
    anims->SetAnimGrenade();
    while (!GoTo(NextFromGroundAttack(grenade->isThrow(), &Guy::StGrenadeAttackFall))) {
        speedMove *= ATTACK_SLIDE;
        co_yield true;
    }
}

// inAir is the airborne state of the same weapon, so walking off an edge does not break off the
// attack.
Guy::Next Guy::NextFromGroundAttack(bool isAttacking, Next inAir) const {
    if (!IsGrounded()) return inAir;
    if (isDie) return &Guy::StateDestroy;
    return isAttacking ? nullptr : &Guy::StateIdle;
}

State Guy::StKnifeAttackFall() {
    anims->SetAnimKnife();
    RestoreGravity();
    while (!GoTo(NextFromAirAttack(knife->isAttack(), &Guy::StKnifeAttackGround))) {
        Steer();
        co_yield true;
    }
}

State Guy::StGrenadeAttackFall() {
    anims->SetAnimGrenade();
    RestoreGravity();
    while (!GoTo(NextFromAirAttack(grenade->isThrow(), &Guy::StGrenadeAttackGround))) {
        Steer();
        co_yield true;
    }
}

Guy::Next Guy::NextFromAirAttack(bool isAttacking, Next onGround) {
    // Landing wins over the end of the attack. The ground state then sees that the attack is over
    // and goes to StateIdle.
    if (IsGrounded()) return Land(onGround);
    if (isDie) return &Guy::StateDestroy;
    return isAttacking ? nullptr : UpOrDown();
}

// Shared by the states

bool Guy::GoTo(Next next) {
    // A null Next means stay, and the false answer keeps the caller's loop running.
    if (next) state.SetState(next);
    return static_cast<bool>(next);
}

// A vertical speed of exactly 0 goes to StateJump, whose own test passes it on to StateFall if it
// has not risen.
Guy::Next Guy::UpOrDown() const { return velocity().y < 0 ? &Guy::StateFall : &Guy::StateJump; }

Guy::Next Guy::Land(Next onGround) {
    sounds->PlayFx(properties.IsNothing() ? GuySoundsFx::SoundType::fall : GuySoundsFx::SoundType::fallWithGun);
    return onGround;
}

void Guy::Steer() {
    const bool isMoving = IsControlMove();
    // Without input the direction is left alone, so a player who stops keeps facing the same way.
    if (isMoving) SetDirection(ControlHorizontal());
    speedMove = isMoving ? Profile().speedMove : 0;
}

}  // namespace Varnel::Game
