// Walking units do not rest on contacts: each physics step they probe the ground and move themselves onto it.

#include <cmath>
#include <optional>

#include "core/common/layers.h"
#include "core/units/unit_base.h"

namespace Varnel::Game {
namespace {

using LayersManager::LAYER_MASK_WALKABLE;

// Lengths in units of the ray distance.
constexpr float PROBE_REACH = 1.25f;
constexpr float PROBE_OVERSHOOT = 1.3f;
constexpr float BEND_REACH = 5;

// Lengths in world units.
constexpr float WALL_PROBE_HEIGHT = 0.5f;
constexpr float SHORT_RAY_LENGTH = 0.32f;
constexpr float BEND_SIGHT_TOLERANCE = 0.01f;
constexpr float EDGE_PROBE_HEIGHT = 2;
constexpr float MAX_EDGE_SPAN = 0.35f;

/// Ground that lies nearer to the vertical than this many degrees is a wall.
constexpr float WALL_ANGLE = 30;
/// With both feet in the air, an edge is sought this share of the stride short of the leading foot.
constexpr float EDGE_INSET = 0.1f;

struct Foot {
    /// The vertical move that puts the foot its ray distance above the hit.
    Vec2 SnapOffset() const { return {0, hit.point.y - baseHeight}; }

    Vec2 point;
    /// Where the ground is when the unit stands right.
    float baseHeight;
    /// -1 for the left foot, 1 for the right.
    float side;
    CastHit hit{};
};

Foot PlaceFoot(Vec2 position, Vec2 offset, float rayDistance, float side) {
    return {position + offset, position.y + offset.y - rayDistance, side};
}

/// The ground under `foot`. A collider that also stands at knee height there is a wall, and beside a wall the ground
/// counts only if it is under the unit's middle too.
CastHit IsGround(Vec2 foot, Vec2 otherFoot, float distance) {
    const auto hits = Physics::LinecastAll(foot, foot + DOWN * PROBE_OVERSHOOT * distance, LAYER_MASK_WALKABLE);
    if (hits.empty()) return {};
    const CastHit wall = Physics::Raycast(foot + UP * WALL_PROBE_HEIGHT, DOWN, SHORT_RAY_LENGTH, LAYER_MASK_WALKABLE);
    if (!wall) return hits.front();

    const Vec2 middle = (foot + otherFoot) * 0.5f;
    for (const CastHit& hit : hits) {
        if (hit.collider == wall.collider) continue;
        return Physics::Raycast(middle, DOWN, SHORT_RAY_LENGTH, LAYER_MASK_WALKABLE) ? hit : CastHit();
    }
    return {};
}

void ProbeFeet(Foot& left, Foot& right, float rayDistance, Vec2 stepOffset) {
    const float distance = PROBE_REACH * rayDistance + std::abs(stepOffset.y);
    left.hit = IsGround(left.point, right.point, distance);
    right.hit = IsGround(right.point, left.point, distance);
}

/// The way along ground that falls away from the grounded foot toward the free one, as the unit faces.
std::optional<Vec2> CheckBend(Vec2 freeFoot, float side, float rayDistance, Vec2 groundedPoint, float facing) {
    const Vec2 downAndBack = Normalized(DOWN - Vec2(side, 0));
    const CastHit ground = Physics::Raycast(freeFoot, downAndBack, BEND_REACH * rayDistance, LAYER_MASK_WALKABLE);
    if (!ground) return std::nullopt;

    const Vec2 span = ground.point - groundedPoint;
    const Vec2 way = span * facing * side;
    if (Angle(way, DOWN) <= WALL_ANGLE || Angle(span, UP) <= WALL_ANGLE) return std::nullopt;

    const Vec2 middle = (ground.point + groundedPoint) * 0.5f;
    const CastHit obstacle = Physics::Linecast(freeFoot, middle, LAYER_MASK_WALKABLE);
    if (obstacle && Distance(obstacle.point, middle) > BEND_SIGHT_TOLERANCE) return std::nullopt;
    return Normalized(way);
}

/// Looks from `start` for a low rise under `target`. If there is one, `foot` stands on it and `way` leads up it.
bool CheckUtmostBend(Vec2 start, Vec2 target, float rayDistance, Foot& foot, Vec2& way) {
    const Vec2 belowTarget = target + DOWN * rayDistance;
    const CastHit near = Physics::Linecast(start, belowTarget, LAYER_MASK_WALKABLE);
    if (!near) return false;
    const CastHit top = Physics::Linecast(target + UP * EDGE_PROBE_HEIGHT, belowTarget, LAYER_MASK_WALKABLE);
    if (!top) return false;

    const Vec2 rise = Normalized(top.point - near.point);
    if (rise.y <= 0 || Distance(near.point, top.point) >= MAX_EDGE_SPAN || Angle(UP, rise) <= WALL_ANGLE) return false;
    way = rise;
    foot.hit = top;
    return true;
}

Ref<IElevator> CarrierOf(const CastHit& hit) { return hit ? hit.collider->Object().Get<IElevator>() : nullptr; }

}  // namespace

bool UnitBase::CheckGround(Vec2 position, Vec2 footLeftPosition, Vec2 footRightPosition, float rayDistance,
                           float speeMove, Vec2& offsetBendSpeed) {
    const Vec2 motion = StepOffset();
    const float facing = Direction().x;
    Foot left = PlaceFoot(position, footLeftPosition, rayDistance, -1);
    Foot right = PlaceFoot(position, footRightPosition, rayDistance, 1);
    Foot& leading = facing < 0 ? left : right;
    Foot& trailing = facing < 0 ? right : left;
    leading.point += speeMove > 0 ? Vec2(motion.x, 0) : Vec2(0, -motion.y);

    ProbeFeet(left, right, rayDistance, motion);
    SetLift(left.hit, right.hit);
    if (left.hit) lastHitLeft = &left.hit.collider->Object();
    if (right.hit) lastHitRight = &right.hit.collider->Object();

    const auto standOn = [this](const Foot& foot) { return GroundAdjustToSurface(foot.SnapOffset(), foot.hit.point); };
    const auto findsEdge = [&](Vec2 start, Vec2 target) {
        return CheckUtmostBend(start, target, rayDistance, leading, offsetBendSpeed);
    };

    if (left.hit && right.hit) {
        return GroundAdjustToSurface((left.SnapOffset() + right.SnapOffset()) * 0.5f, leading.hit.point);
    }
    if (!left.hit && !right.hit) {
        const Vec2 target = leading.point - EDGE_INSET * (leading.point - trailing.point);
        return !isJumped() && findsEdge(trailing.point + DOWN * rayDistance, target) && standOn(leading);
    }

    const Foot& grounded = left.hit ? left : right;
    const Foot& free = left.hit ? right : left;
    offsetBendSpeed = Vec2(0);
    if (isJumped()) return standOn(grounded);
    if (const auto way =
            CheckBend(free.point + Vec2(0, motion.y), free.side, rayDistance, grounded.hit.point, facing)) {
        offsetBendSpeed = *way;
    } else if (&free == &leading && findsEdge(trailing.point, leading.point)) {
        return standOn(leading);
    }
    return standOn(grounded);
}

bool UnitBase::CheckOnlyGround(Vec2 position, Vec2 footLeftPosition, Vec2 footRightPosition, float rayDistance) {
    Foot left = PlaceFoot(position, footLeftPosition, rayDistance, -1);
    Foot right = PlaceFoot(position, footRightPosition, rayDistance, 1);
    ProbeFeet(left, right, rayDistance, StepOffset());
    SetLift(left.hit, right.hit);
    return left.hit || right.hit;
}

bool UnitBase::GroundAdjustToSurface(Vec2 offsetTranslate, Vec2 /*hitPoint*/) {
    if (isJumped()) return false;
    Object().Translate({offsetTranslate, 0});
    return true;
}

Vec2 UnitBase::StepOffset() const { return body ? ConvertVelocityToTransformOffset(body->Velocity()) : Vec2(0); }

void UnitBase::SetLift(const CastHit& left, const CastHit& right) {
    Ref<IElevator> carrier = CarrierOf(left);
    if (!carrier) carrier = CarrierOf(right);

    if (carrier) {
        carrier->OnStepUnit(*this);
    } else if (_lift) {
        _lift->OnUnstepUnit(*this);
    }
    _lift = carrier;
}

}  // namespace Varnel::Game
