#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/base/maths.h"

namespace Varnel {

/// Shapes this close count as touching, so that rounding opens no crack between butted boxes.
inline constexpr float TOUCHING_GAP = 1e-4f;
/// Physics ignores coordinates and rates beyond this.
inline constexpr float PHYSICS_RANGE = 1e6f;

/// False for NaN, too.
inline bool IsInRange(float value) { return std::abs(value) <= PHYSICS_RANGE; }
inline bool IsInRange(Vec2 v) { return IsInRange(v.x) && IsInRange(v.y); }
inline bool IsFinite(float value) { return std::isfinite(value); }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
/// A quarter turn counter-clockwise.
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

/// What a shape covers along an axis.
struct Extent {
    float min = UNBOUNDED;
    float max = -UNBOUNDED;
};

/// A point, a circle or a convex polygon in the world. Input that describes none of them gives an empty shape.
struct Convex {
    static constexpr int MAX_CORNERS = 8;

    static Convex Circle(Vec2 center, float radius, const Affine& space = {});
    static Convex Point(Vec2 point);
    static Convex Box(Vec2 center, Vec2 size, const Affine& space);
    /// `outline` is convex and runs counter-clockwise; `space` may mirror it.
    static Convex Polygon(std::span<const Vec2> outline, const Affine& space);

    bool IsEmpty() const { return count == 0; }
    bool IsPolygon() const { return count > 1; }
    int Next(int corner) const { return corner + 1 < count ? corner + 1 : 0; }
    /// Of the corners alone, measured from `origin`.
    Extent Along(Vec2 axis) const;
    Rect Bounds() const;
    /// Negative inside.
    float DistanceTo(Vec2 point) const;

    /// The corners are measured from here, which keeps small shapes precise far out in a level and makes moving cheap.
    Vec2 origin{0};
    /// Counter-clockwise. A point or a circle has one.
    std::array<Vec2, MAX_CORNERS> corners{};
    /// Of the side from each corner to the next, pointing out.
    std::array<Vec2, MAX_CORNERS> normals{};
    int count = 0;
    float radius = 0;
};

/// The counter-clockwise outline around `points`.
std::vector<Vec2> HullOf(std::vector<Vec2> points);

/// Negative when the shapes overlap. Between two polygons' corners it is somewhat less than the distance.
float Gap(const Convex& a, const Convex& b);

}  // namespace Varnel
