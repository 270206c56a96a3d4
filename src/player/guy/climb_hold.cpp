/*
 * Lets a player catch, hold and leave the edges of boxes. IsHold looks for a corner where the
 * player will be after the next physics step, and on success records the corner and its object, on
 * which HasGround then relies. A hold ends in Throw, or in Jump followed by IsJump; both Throw and
 * Jump lock the probe for a moment, so that it does not catch the same edge again at once.
 */
#include "player/guy/climb_hold.h"

#include <algorithm>
#include <optional>

#include "platform/render/outline.h"
#include "player/guy/guy.h"

namespace Varnel::Game {

namespace {

constexpr Color PROBE_COLOR{1, 0, 0, 0.5f};

/// How far the next physics step will take the player up or down.
Vec2 StepAhead(const Guy& guy) { return UP * UnitBase::ConvertVelocityToTransformOffset(guy.velocity().y); }

std::optional<Vec2> TopCornerInReach(const BoxCollider& box, Vec2 center, float reach) {
    const Rect bounds = box.Bounds();
    // The left corner is tried first and wins if both are in reach, as on a narrow box.
    for (const Vec2& corner : {Vec2(bounds.x, bounds.Max().y), bounds.Max()}) {
        if (Distance(corner, center) <= reach) return corner;
    }
    return std::nullopt;
}

}  // namespace

VARNEL_REGISTER(SafeClimbJump);

void SafeClimbJump::Describe(Type<SafeClimbJump>& type) {
    type.Setting("colliRay", &SafeClimbJump::colliRay).Setting("colliLayers", &SafeClimbJump::colliLayers);
}

void SafeClimbJump::OnCreate() { guy = Object().GetInParents<Guy>(); }

bool SafeClimbJump::isCanCatch() const {
    return !Physics::OverlapCircle(Vec2(Position()) + StepAhead(*guy), colliRay, colliLayers.mask);
}

void SafeClimbJump::OnOutline(Outline& outline) const { outline.Circle(Position(), colliRay, Colors::GREEN); }

void ClimbHold::Build(const SceneObject& eye, size_t circleIndex, std::string_view sideName) {
    std::vector<Ref<CircleCollider>> circles = eye.GetAll<CircleCollider>();
    // After this return safeClimb is still null, and IsHold then refuses each ledge.
    if (circles.size() != 2) return Log::Error("{}: ledge probes need two circle colliders", eye.Path());
    // Sorting by x makes index 0 the left circle, whatever order the colliders were added in:
    // offsets 0.4 and -0.4 become -0.4 and 0.4.
    std::ranges::sort(circles, {}, [](const Ref<CircleCollider>& circle) { return circle->Offset().x; });
    position = Vec2(eye.LocalPosition()) + circles[circleIndex]->Offset();
    radius = circles[circleIndex]->Radius();
    safeClimb = eye.Require<SafeClimbJump>(sideName);
}

bool ClimbHold::IsHold(Vec2 guyPosition) {
    // Cleared before the tests, so that a failed look leaves no old ledge for HasGround to find.
    climbGround = nullptr;
    if (lockHold || !safeClimb || !safeClimb->isCanCatch() || guy.IsGrounded()) return false;

    const Vec2 center = guyPosition + position + StepAhead(guy);
    const float reach = radius * EDGE_LARGER_RADIUS;
    const auto box = Physics::OverlapCircle(center, reach, LayersManager::LAYER_MASK_GROUND).As<BoxCollider>();
    // Touching the box is not enough, as the circle may meet its side far below the top. With a
    // radius of 0.2 the reach is 0.3: a corner 0.25 away is caught, one 0.4 away is not.
    const std::optional<Vec2> corner = box ? TopCornerInReach(*box, center, reach) : std::nullopt;
    if (!corner) return false;

    ClimbPoint = *corner;
    IsClimb = true;
    climbGround = &box->Object();
    isJump = false;
    return true;
}

void ClimbHold::Jump() {
    climbGround = nullptr;
    // Keeps HasGround true although climbGround is gone, until IsJump uses up the request.
    isJump = true;
    guy.Start(Lock());
}

// Answers true once for a Jump; the next call finds the request used up.
bool ClimbHold::IsJump() {
    if (!isJump) return false;
    climbGround = nullptr;
    isJump = false;
    IsClimb = false;
    return true;
}

void ClimbHold::Throw() {
    climbGround = nullptr;
    IsClimb = false;
    guy.Start(Lock());
}

Routine ClimbHold::Lock() {
    lockHold = true;
    co_await Wait(LOCK_HOLD_TIME);
    lockHold = false;
}

void ClimbHold::Draw(Outline& outline) const {
    outline.Circle(Vec2(guy.Object().Position()) + position, radius, PROBE_COLOR);
}

}  // namespace Varnel::Game
