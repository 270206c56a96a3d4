#include "platform/physics/sweep.h"

#include <algorithm>

namespace Varnel {

namespace {

/// A direction that closes in on a side more slowly than this runs parallel to it.
constexpr float PARALLEL = 1e-6f;

Impact AtStart(const Convex& mover, Vec2 direction) { return {mover.origin, -direction, 0}; }

/// What the corner or side of `shape` that is foremost along `axis` covers along `tangent`.
Extent Front(const Convex& shape, Vec2 axis, Vec2 tangent) {
    const float front = shape.Along(axis).max;
    Extent extent;
    for (int i = 0; i < shape.count; ++i) {
        if (Dot(axis, shape.corners[i]) < front - TOUCHING_GAP) continue;
        const float reach = Dot(tangent, shape.corners[i]);
        extent = {std::min(extent.min, reach), std::max(extent.max, reach)};
    }
    return extent;
}

/// The middle of what two polygons share when `mover`, carried by `travel`, rests against `target`.
Vec2 MeetingPoint(const Convex& mover, Vec2 travel, const Convex& target, Vec2 normal) {
    const Vec2 tangent = Perpendicular(normal);
    const float shift = Dot(tangent, mover.origin - target.origin + travel);
    const Extent ours = Front(mover, -normal, tangent);
    const Extent theirs = Front(target, normal, tangent);
    const float middle = (std::max(ours.min + shift, theirs.min) + std::min(ours.max + shift, theirs.max)) / 2;
    return target.origin + tangent * middle + normal * target.Along(normal).max;
}

/// A point or polygon against a polygon: they touch for as long as no side of either parts them.
std::optional<Impact> SweepSharp(const Convex& mover, Vec2 direction, float distance, const Convex& target) {
    const Vec2 shift = mover.origin - target.origin;
    Impact impact = AtStart(mover, direction);
    float exit = distance;
    const auto narrow = [&](Vec2 normal, float gap) {
        const float closing = -Dot(normal, direction);
        if (std::abs(closing) < PARALLEL) return gap <= TOUCHING_GAP;
        const float crossing = gap / closing;
        if (closing < 0) {
            exit = std::min(exit, crossing);
        } else if (crossing > impact.distance) {
            impact.distance = crossing;
            impact.normal = normal;
        }
        return impact.distance <= exit;
    };

    for (int i = 0; i < target.count; ++i) {
        const Vec2 normal = target.normals[i];
        if (!narrow(normal, mover.Along(normal).min + Dot(normal, shift - target.corners[i]))) return {};
    }
    for (int i = 0; mover.IsPolygon() && i < mover.count; ++i) {
        const Vec2 normal = -mover.normals[i];
        if (!narrow(normal, Dot(normal, shift + mover.corners[i]) - target.Along(normal).max)) return {};
    }
    if (impact.distance > 0) {
        const Vec2 travel = direction * impact.distance;
        impact.point = mover.IsPolygon() ? MeetingPoint(mover, travel, target, impact.normal) : mover.origin + travel;
    }
    return impact;
}

/// A point or circle against a shape that it starts clear of: its centre meets that shape grown by both radii.
std::optional<Impact> SweepRound(const Convex& round, Vec2 direction, float distance, const Convex& target) {
    const Vec2 start = round.origin - target.origin + round.corners[0];
    const float reach = round.radius + target.radius;
    std::optional<Impact> first;
    const auto offer = [&](float travel, Vec2 normal) {
        if (travel < 0 || travel > (first ? first->distance : distance)) return;
        first = {round.origin + round.corners[0] + direction * travel - normal * round.radius, normal, travel};
    };

    for (int i = 0; i < target.count; ++i) {
        const Vec2 toCorner = target.corners[i] - start;
        const float miss = Cross(direction, toCorner);
        if (std::abs(miss) <= reach) {
            const float halfChord = std::sqrt(reach * reach - miss * miss);
            const Vec2 normal = -(direction * halfChord + Perpendicular(direction) * miss) / reach;
            offer(Dot(direction, toCorner) - halfChord, normal);
        }

        const Vec2 normal = target.normals[i];
        const float closing = -Dot(normal, direction);
        if (!target.IsPolygon() || closing < PARALLEL) continue;
        const float travel = (-Dot(normal, toCorner) - reach) / closing;
        const Vec2 center = start + direction * travel;
        const bool isOverSide = Cross(normal, center - target.corners[i]) >= 0 &&
                                Cross(normal, center - target.corners[target.Next(i)]) <= 0;
        if (isOverSide) offer(travel, normal);
    }
    return first;
}

}  // namespace

std::optional<Impact> Sweep(const Convex& mover, Vec2 direction, float distance, const Convex& target) {
    if (mover.radius == 0 && target.IsPolygon()) return SweepSharp(mover, direction, distance, target);
    if (Gap(mover, target) <= TOUCHING_GAP) return AtStart(mover, direction);
    if (!mover.IsPolygon()) return SweepRound(mover, direction, distance, target);

    // A polygon meets a circle where the circle, going the other way, would meet the polygon.
    const auto reverse = SweepRound(target, -direction, distance, mover);
    if (!reverse) return {};
    return Impact{reverse->point + direction * reverse->distance, -reverse->normal, reverse->distance};
}

}  // namespace Varnel
