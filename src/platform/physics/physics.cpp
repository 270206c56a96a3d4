/*
 * Answers overlap and cast queries from the shapes in the collider index. The public functions
 * turn their arguments into a Convex and hand it to FindOverlaps or FindHits, whose findings are
 * ranked by distance and then by the colliders' creation order, so ties are settled the same way
 * each time. The findings sit in one static list that the next query clears, so results are
 * converted and copied out before a query returns. When nothing is found, the result is a
 * default-constructed one or an empty vector.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <tuple>

#include "platform/physics/collider_proxy.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/sweep.h"
#include "platform/scene/project.h"

namespace Varnel::Physics {

namespace {

/// A cast searches its path in legs, each longer than the last: the box around a long slanted path holds far more
/// than the path does, and the first hit is usually near.
constexpr float FIRST_LEG = 4;
// The first legs are 4, 6 and 9 long, and so cover 0 to 4, 4 to 10 and 10 to 19.
constexpr float LEG_GROWTH = 1.5f;

// Holds a plain pointer to the collider, so it is meant to last no longer than the query; callers
// get a Ref instead.
struct Found {
    auto Rank() const { return std::tuple(impact.distance, collider->Order()); }
    Ref<Collider> ToCollider() const { return &collider->Owner(); }
    CastHit ToHit() const { return {ToCollider(), impact.point, impact.normal, impact.distance}; }

    const ColliderProxy* collider;
    Impact impact;
};

struct Cast {
    Convex shape;
    Vec2 direction;
    float distance;
    LayerMask mask;
};

enum class Wanted { first, all };

/// No game code runs during a query, so one list serves them all and keeps its memory.
std::vector<Found>& EmptyFindings() {
    // Each call returns the same list, so a reference from an earlier query shows the findings of
    // the latest one.
    static std::vector<Found> findings;
    findings.clear();
    return findings;
}

std::vector<Found>& FindOverlaps(const Convex& shape, LayerMask mask) {
    std::vector<Found>& findings = EmptyFindings();
    if (shape.IsEmpty()) return findings;
    PhysicsSystem::Current().Index().ForEachNear(shape.Bounds(), mask, [&](const ColliderProxy& collider) {
        if (Gap(shape, collider.Shape()) > TOUCHING_GAP) return;
        // Ranked by the distance from the query's origin, not by the gap. Colliders that contain
        // the origin all count as 0, and the oldest of them comes first.
        findings.push_back({&collider, {.distance = std::max(collider.Shape().DistanceTo(shape.origin), 0.0f)}});
    });
    return findings;
}

/// How far `bounds` can go along `direction` before it has left every collider behind.
float DistanceToLeave(const b2AABB& reach, const Rect& bounds, Vec2 direction) {
    // On each axis, this is the way until the trailing edge of `bounds` passes the far edge of
    // `reach`. With bounds from 0 to 1, a reach up to 10 and a direction straight right, the
    // answer is 10. The direction must have unit length for the product to be a distance; the
    // result is negative when everything already lies behind.
    const Vec2 forward = FromBox2D(reach.upperBound) - bounds.Min();
    const Vec2 backward = FromBox2D(reach.lowerBound) - bounds.Max();
    return Dot(direction, {direction.x > 0 ? forward.x : backward.x, direction.y > 0 ? forward.y : backward.y});
}

/// The hits of each leg are those that lie on it, so none is found twice.
std::vector<Found>& FindHits(const Cast& cast, Wanted wanted) {
    std::vector<Found>& findings = EmptyFindings();
    // NaN in the direction fails the range check. An infinite distance is let through, as the
    // length below is cut to the reach of the index.
    if (cast.shape.IsEmpty() || std::isnan(cast.distance) || !IsInRange(cast.direction)) return findings;

    const ColliderIndex& index = PhysicsSystem::Current().Index();
    const Rect bounds = cast.shape.Bounds();
    const float length =
        std::max(std::min(cast.distance, DistanceToLeave(index.Reach(), bounds, cast.direction)), 0.0f);
    float from = 0;
    // With `length` at exactly 4, the first leg rejects a hit at 4 and leaves it to the second,
    // which starts there. That is why the condition is <= and not <. When only the first hit is
    // wanted, a leg with findings ends the search, since later legs hold only hits that are
    // farther away.
    for (float leg = FIRST_LEG; from <= length && (wanted == Wanted::all || findings.empty()); leg *= LEG_GROWTH) {
        const float nextFrom = from + leg;
        const float to = std::min(nextFrom, length);
        // The box around the shape at both ends of the leg. For direction (0.6, 0.8) and the leg
        // from 4 to 10, it is centred 7 along the path and grows by 3.6 and 4.8.
        const Rect area = Rect::Around(bounds.Center() + cast.direction * ((from + to) / 2),
                                       bounds.Size() + glm::abs(cast.direction) * (to - from));
        index.ForEachNear(area, cast.mask, [&](const ColliderProxy& collider) {
            // Sweeps from the start of the cast, not of the leg, so that the distance is the full
            // one. What was hit on an earlier leg shows up with a distance below `from` and is
            // dropped.
            const auto impact = Sweep(cast.shape, cast.direction, to, collider.Shape());
            if (!impact || impact->distance < from || impact->distance >= nextFrom) return;
            findings.push_back({&collider, *impact});
        });
        from = nextFrom;
    }
    return findings;
}

// Converts only the best finding.
template <class Result>
Result Nearest(const std::vector<Found>& findings, Result (Found::*convert)() const) {
    return findings.empty() ? Result() : (*std::ranges::min_element(findings, {}, &Found::Rank).*convert)();
}

// Sorts the shared list in place, then copies the converted results out of it.
template <class Result>
std::vector<Result> NearestFirst(std::vector<Found>& findings, Result (Found::*convert)() const) {
    std::ranges::sort(findings, {}, &Found::Rank);
    std::vector<Result> results;
    results.reserve(findings.size());
    for (const Found& found : findings) results.push_back((found.*convert)());
    return results;
}

Ref<Collider> FirstOverlap(const Convex& shape, LayerMask mask) {
    return Nearest(FindOverlaps(shape, mask), &Found::ToCollider);
}

std::vector<Ref<Collider>> AllOverlaps(const Convex& shape, LayerMask mask) {
    return NearestFirst(FindOverlaps(shape, mask), &Found::ToCollider);
}

// The direction may have any length; it is normalized here so that `distance` is in world units.
CastHit FirstHit(const Convex& shape, Vec2 direction, float distance, LayerMask mask) {
    return Nearest(FindHits({shape, Normalized(direction), distance, mask}, Wanted::first), &Found::ToHit);
}

std::vector<CastHit> AllHits(const Convex& shape, Vec2 direction, float distance, LayerMask mask) {
    return NearestFirst(FindHits({shape, Normalized(direction), distance, mask}, Wanted::all), &Found::ToHit);
}

// The centre goes into the origin and the local centre stays 0, so that FindOverlaps ranks by the
// distance from the centre.
Convex CircleAt(Vec2 center, float radius) { return Convex::Circle({0, 0}, radius, {.origin = {center, 0}}); }

Convex BoxAt(Vec2 center, Vec2 size, float angle) {
    return Convex::Box({0, 0}, size, Affine::Of({center, 0}, RotationZ(angle), Vec3(1)));
}

Convex Between(Vec2 corner, Vec2 oppositeCorner) {
    // The corners may come in any order, since Box ignores the sign of the size. (3, 1) and (1, 5)
    // give the size (-2, 4) around (2, 3).
    return Convex::Box({0, 0}, oppositeCorner - corner, {.origin = {(corner + oppositeCorner) / 2.0f, 0}});
}

}  // namespace

Vec2 Gravity() { return Project::Current().gravity; }

Ref<Collider> OverlapPoint(Vec2 point, LayerMask mask) { return FirstOverlap(Convex::Point(point), mask); }

Ref<Collider> OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    return FirstOverlap(CircleAt(center, radius), mask);
}

Ref<Collider> OverlapArea(Vec2 corner, Vec2 oppositeCorner, LayerMask mask) {
    return FirstOverlap(Between(corner, oppositeCorner), mask);
}

std::vector<Ref<Collider>> OverlapPointAll(Vec2 point, LayerMask mask) {
    return AllOverlaps(Convex::Point(point), mask);
}

std::vector<Ref<Collider>> OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
    return AllOverlaps(CircleAt(center, radius), mask);
}

std::vector<Ref<Collider>> OverlapAreaAll(Vec2 corner, Vec2 oppositeCorner, LayerMask mask) {
    return AllOverlaps(Between(corner, oppositeCorner), mask);
}

CastHit Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    return FirstHit(Convex::Point(origin), direction, distance, mask);
}

// The length is passed separately, because FirstHit normalizes the direction.
CastHit Linecast(Vec2 from, Vec2 to, LayerMask mask) { return Raycast(from, to - from, Distance(from, to), mask); }

CastHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) {
    return FirstHit(CircleAt(origin, radius), direction, distance, mask);
}

CastHit BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance, LayerMask mask) {
    return FirstHit(BoxAt(origin, size, angle), direction, distance, mask);
}

// Does not stop at the first hit: the legs go on until the distance or the reach of the index is
// used up.
std::vector<CastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    return AllHits(Convex::Point(origin), direction, distance, mask);
}

std::vector<CastHit> LinecastAll(Vec2 from, Vec2 to, LayerMask mask) {
    return RaycastAll(from, to - from, Distance(from, to), mask);
}

std::vector<CastHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) {
    return AllHits(CircleAt(origin, radius), direction, distance, mask);
}

std::vector<CastHit> BoxCastAll(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance, LayerMask mask) {
    return AllHits(BoxAt(origin, size, angle), direction, distance, mask);
}

}  // namespace Varnel::Physics
