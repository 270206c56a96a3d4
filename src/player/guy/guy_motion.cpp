/*
 * Turns what the states and controls ask for into one body velocity a step. OnStep starts from the
 * walking speed, lets a ledge, a stomp or the ground set the vertical speed, and then applies the
 * held jump, jetpack, pending hit and head-butt in that order, so a later one overrides an earlier
 * one. Slopes and a launch from a carrier come last, as they replace the whole vector. Jumps share
 * jumpTime, isJumpLatched and jumpPossibilityTime, which also carry their progress from one step
 * to the next.
 */
#include "player/gear/helmets_manager.h"
#include "player/gear/jet_pack.h"
#include "player/gear/shoe.h"
#include "player/guy/guy.h"

namespace Varnel::Game {

namespace {
/// The vertical speed after a head-butt: just enough to count as falling.
constexpr float HEAD_BUTT_SPEED = -0.1f;
/// A player with ground this close under its feet lands rather than grabs.
constexpr float MIN_GRAB_HEIGHT = 0.1f;
}  // namespace

void Guy::OnStep() {
    if (isDie) return;

    Vec2 speed{WalkingSpeed(), velocity().y};
    // A pending hit skips the ledge, since HangStill would return before ResolvePendingHit could
    // deal with it.
    if (IsClimb() && !hitMsg) {
        if (!ActiveClimb().IsJump()) return HangStill();
        speed.y = LeaveLedge();
    }

    Vec2 slope{0};
    if (isStuffBoots() && state == &Guy::StateFall && shoes->IsHitSomething()) {
        speed.y = BounceSpeed();
    } else {
        FollowGround(speed.y, slope);
    }

    // IsStillJump also counts jumpTime down, so it has to be called even in steps where a later
    // line replaces the speed.
    if (IsStillJump()) speed.y = Profile().jump.force;
    if (jet->IsJet()) speed.y = Profile().jump.jetJump;
    if (hitMsg) ResolvePendingHit(speed.y);
    if (!IsGrounded() && speed.y > 0 && helmet->isHitSomething()) {
        // Without this a held jump would push the player up again at the next step.
        jumpTime = 0;
        speed.y = HEAD_BUTT_SPEED;
        SetIsJumped(false);
    }

    // Keeps the walking speed along the slope: slope (0.8, 0.6) and speed (5, 0) give (4, 3). A
    // rising player is not bent to the slope.
    if (slope.y != 0 && speed.y <= 0) speed = slope * Length(speed);
    if (IsGrounded() && jumpVelocity != Vec2(0) && Lift()) speed = LaunchFromCarrier();
    SetVelocity(speed);
}

// Gravity stays off while the player hangs; StateFall and StateJump restore it.
void Guy::HangStill() {
    body->SetVelocity({0, 0});
    body->SetGravityScale(0);
    jumpTime = 0;
}

float Guy::LeaveLedge() {
    jumpTime = 0;
    SetIsJumped(true);
    // The press that left the ledge must not count as a fresh one in Jump.
    isJumpLatched = true;
    return Profile().jump.edgeGrip;
}

// speedMove has no sign; the direction gives it. A lock stops only the side the player faces, so
// it can still turn and walk away.
float Guy::WalkingSpeed() const { return oXLock == direction ? 0 : SignOf(direction) * speedMove; }

float Guy::BounceSpeed() {
    // With isJumpMore the bounce can be held like a jump. Otherwise the zero time keeps
    // IsStillJump from replacing oyHight with the jump force.
    jumpTime = shoes->isJumpMore ? Profile().jump.maxTime : 0;
    return shoes->isJumpMore ? Profile().jump.force : shoes->oyHight;
}

void Guy::FollowGround(float& riseSpeed, Vec2& slope) {
    SetIsGrounded(CheckGround(Position(), feet.leftPosition, feet.rightPosition, feet.radius, speedMove, slope));
    if (IsGrounded()) {
        jumpPossibilityTime = Time::Now() + JUMP_POSSIBILITY_TIME;
        riseSpeed = JumpSpeed();
        return;
    }

    RestoreGravity();
    if (!jet->IsActive() && IsControlJump() && jumpPossibilityTime >= Time::Now() && !isLockJump()) {
        // Closes the grace period before the attempt, so that leaving the ground once gives at
        // most one late jump.
        jumpPossibilityTime = -1;
        riseSpeed = JumpSpeed();
    }
    if (helmet->isHitSomething()) {
        jumpTime = 0;
        riseSpeed = HEAD_BUTT_SPEED;
    }
}

void Guy::ResolvePendingHit(float& riseSpeed) {
    if (IsHitAction()) {
        riseSpeed = Profile().jump.force;
        hitMsg.reset();
    } else {
        // The hit stays, for the death state to show.
        isDie = true;
    }
}

Vec2 Guy::LaunchFromCarrier() {
    RestoreGravity();
    SetIsJumped(true);
    SetIsGrounded(false);
    // The exchange empties jumpVelocity, so a carrier's launch is applied once.
    return ConvertTransformToVelosity(std::exchange(jumpVelocity, Vec2(0)));
}

/// True once for each press.
bool Guy::Jump() {
    const bool isLed = state == &Guy::StOnTele || state == &Guy::StOnExit || state == &Guy::StBorn ||
                       state == &Guy::StMultiWaitForShow || state == &Guy::StShopIn;
    const bool isWanted = IsControlJump() && !isLed && !isLockJump();
    const bool wasLatched = std::exchange(isJumpLatched, isWanted);
    return isWanted && !wasLatched;
}

/// Starts a jump at a fresh press. Otherwise the player stays level, without gravity.
float Guy::JumpSpeed() {
    if (!Jump()) {
        body->SetGravityScale(0);
        return 0;
    }
    jumpTime = Profile().jump.maxTime;
    SetIsJumped(true);
    return Profile().jump.force;
}

// Releasing the button zeroes the time, so pressing again in the air does not resume the jump.
// With jumpTime 0.05 and a step of 0.02, a held jump lasts three steps, leaving 0.03, 0.01 and
// -0.01.
bool Guy::IsStillJump() {
    const bool isHeld = IsControlJump() && jumpTime > 0;
    jumpTime = isHeld ? jumpTime - Time::STEP : 0;
    return isHeld;
}

void Guy::SetIsLockJump(bool value) {
    UnitBase::SetIsLockJump(value);
    if (value) isJumpLatched = true;
}

// A grip already held needs no further test. A new one needs StateFall, downward movement and no
// ground just below, and only then is the ledge itself asked.
bool Guy::IsClimb() {
    if (HoldsGun()) return false;
    if (ActiveClimb().IsClimb) return true;
    if (state != &Guy::StateFall || velocity().y >= 0) return false;
    const Vec2 position = Position();
    return !CheckOnlyGround(position + DOWN * MIN_GRAB_HEIGHT, feet.leftPosition, feet.rightPosition, feet.radius) &&
           ActiveClimb().IsHold(position);
}

void Guy::OnTeleported() {
    UnitBase::OnTeleported();
    SetIsGrounded(false);
    RestoreGravity();
    speedMove = 0;
}

void Guy::OnTeleportPosition(Vec3 position) {
    Object().SetPosition(position);
    Object().SkipInterpolation();
    SetVelocity({0, 0});
}

}  // namespace Varnel::Game
