#pragma once

#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace Varnel {

/// One bit per layer.
using LayerMask = int;
inline constexpr LayerMask ALL_LAYERS = -1;

/// Reads as false when nothing was hit.
struct CastHit {
    Ref<Collider> collider;
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;

    explicit operator bool() const { return collider; }
};

/// Queries test the real shapes of enabled colliders, triggers included, as they stand now. Lists are snapshots,
/// nearest first (for overlaps: to the centre of the query). A cast that starts inside a collider reports it at its
/// start.
namespace Physics {

Vec2 Gravity();

Ref<Collider> OverlapPoint(Vec2 point, LayerMask mask);
Ref<Collider> OverlapCircle(Vec2 center, float radius, LayerMask mask);
/// The corners may come in any order.
Ref<Collider> OverlapArea(Vec2 corner, Vec2 oppositeCorner, LayerMask mask);
std::vector<Ref<Collider>> OverlapPointAll(Vec2 point, LayerMask mask);
std::vector<Ref<Collider>> OverlapCircleAll(Vec2 center, float radius, LayerMask mask);
std::vector<Ref<Collider>> OverlapAreaAll(Vec2 corner, Vec2 oppositeCorner, LayerMask mask);

/// A direction need not be normalised, and a distance may be UNBOUNDED.
CastHit Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask);
CastHit Linecast(Vec2 from, Vec2 to, LayerMask mask);
CastHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask);
CastHit BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance, LayerMask mask);
std::vector<CastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask);
std::vector<CastHit> LinecastAll(Vec2 from, Vec2 to, LayerMask mask);
std::vector<CastHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask);
std::vector<CastHit> BoxCastAll(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance, LayerMask mask);

}  // namespace Physics

}  // namespace Varnel
