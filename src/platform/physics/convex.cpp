/*
 * Builds points, circles and convex polygons in world space and measures the gaps between them.
 * The factories apply the axes to the corners but keep the origin apart, and they answer unusable
 * input with an empty shape. The measurements rely on counter-clockwise corners and outward
 * normals of unit length, which Polygon provides even when the space mirrors the outline.
 */
#include "platform/physics/convex.h"

#include <algorithm>
#include <tuple>

namespace Varnel {

namespace {

/// A box or circle of no size is given this much, so that it keeps its sides.
constexpr float MIN_HALF_SIZE = 1e-5f;

Vec2 ApplyAxes(const Affine& space, Vec2 v) { return Vec2(space.axes[0]) * v.x + Vec2(space.axes[1]) * v.y; }

/// How far `other` lies beyond the side of `polygon` that it is farthest beyond.
float GapBeyondSides(const Convex& polygon, const Convex& other) {
    const Vec2 shift = other.origin - polygon.origin;
    float gap = -UNBOUNDED;
    for (int i = 0; i < polygon.count; ++i) {
        const Vec2 normal = polygon.normals[i];
        // Takes the corner of `other` that is nearest along the normal. For two boxes of half size
        // 1, centred 3 apart in x, the facing side gives 3 - 1 - 1 = 1. The result is negative
        // only if no side separates the shapes.
        gap = std::max(gap, other.Along(normal).min + Dot(normal, shift - polygon.corners[i]));
    }
    return gap;
}

}  // namespace

Convex Convex::Point(Vec2 point) { return {.origin = point, .count = IsInRange(point) ? 1 : 0}; }

Convex Convex::Circle(Vec2 center, float radius, const Affine& space) {
    // An origin out of range leaves the count at 0, so the circle is empty whatever its radius.
    Convex circle = Point(space.origin);
    circle.corners[0] = ApplyAxes(space, center);
    // A circle stays a circle under uneven scaling and takes the larger factor: radius 0.5 with
    // axes of length 2 and 3 becomes 1.5.
    const float scale = std::max(Length(Vec2(space.axes[0])), Length(Vec2(space.axes[1])));
    // A negative radius is raised to the minimum, while NaN passes through and fails the check
    // below.
    circle.radius = std::max(radius, MIN_HALF_SIZE) * scale;
    return circle.radius > 0 && IsInRange(circle.radius) && IsInRange(circle.corners[0]) ? circle : Convex{};
}

Convex Convex::Box(Vec2 center, Vec2 size, const Affine& space) {
    const float x = std::max(std::abs(size.x) / 2, MIN_HALF_SIZE);
    const float y = std::max(std::abs(size.y) / 2, MIN_HALF_SIZE);
    Convex box = Polygon(std::array<Vec2, 4>{{{-x, -y}, {x, -y}, {x, y}, {-x, y}}}, space);
    const Vec2 shift = ApplyAxes(space, center);
    for (int i = 0; i < box.count; ++i) box.corners[i] += shift;
    return IsInRange(shift) ? box : Convex{};
}

Convex Convex::Polygon(std::span<const Vec2> outline, const Affine& space) {
    // Zero means that the axes flatten the outline, negative that they mirror it. A mirrored
    // outline is read backwards to stay counter-clockwise.
    const float winding = Cross(space.axes[0], space.axes[1]);
    if (outline.size() < 3 || outline.size() > MAX_CORNERS || winding == 0 || !IsInRange(Vec2(space.origin))) return {};

    Convex polygon{.origin = space.origin, .count = static_cast<int>(outline.size())};
    for (int i = 0; i < polygon.count; ++i) {
        polygon.corners[i] = ApplyAxes(space, outline[winding > 0 ? i : polygon.count - 1 - i]);
    }
    for (int i = 0; i < polygon.count; ++i) {
        // Mirrored, with four corners and i = 1, the side runs from outline corner 2 to corner 1.
        const int from = winding > 0 ? i : polygon.count - 1 - i;
        const int to = winding > 0 ? polygon.Next(i) : polygon.count - 1 - polygon.Next(i);
        // Taken from the outline, since the short side of a turned sliver is lost in the rounding of its corners.
        const Vec2 side = ApplyAxes(space, outline[to] - outline[from]);
        // Two equal neighbours in the outline have a side of length 0, which gives a NaN normal,
        // and the check below rejects the polygon.
        polygon.normals[i] = -Perpendicular(side) / Length(side);
        if (!IsInRange(polygon.corners[i]) || !IsInRange(polygon.normals[i])) return {};
    }
    return polygon;
}

Extent Convex::Along(Vec2 axis) const {
    Extent extent;
    for (int i = 0; i < count; ++i) {
        const float reach = Dot(axis, corners[i]);
        extent = {std::min(extent.min, reach), std::max(extent.max, reach)};
    }
    return extent;
}

Rect Convex::Bounds() const {
    const Extent x = Along(RIGHT);
    const Extent y = Along(UP);
    return {origin.x + x.min - radius, origin.y + y.min - radius, x.max - x.min + 2 * radius,
            y.max - y.min + 2 * radius};
}

float Convex::DistanceTo(Vec2 point) const {
    if (IsEmpty()) return UNBOUNDED;
    const Vec2 local = point - origin;
    if (!IsPolygon()) return Distance(local, corners[0]) - radius;

    float depth = -UNBOUNDED;
    float distance = UNBOUNDED;
    for (int i = 0; i < count; ++i) {
        const Vec2 fromCorner = local - corners[i];
        const float height = Dot(normals[i], fromCorner);
        // Inside, every height is at most 0, and the largest belongs to the nearest side.
        depth = std::max(depth, height);
        if (height <= 0) continue;
        const Vec2 tangent = Perpendicular(normals[i]);
        // How far the point lies past either end of the side, or 0 beside it. For a box of half
        // size 1 and the point (4, 5), the top side has height 4 and overhang 3, which makes 5.
        const float overhang = std::max({0.0f, -Dot(tangent, fromCorner), Dot(tangent, local - corners[Next(i)])});
        distance = std::min(distance, Length(Vec2(height, overhang)));
    }
    return depth > 0 ? distance : depth;
}

std::vector<Vec2> HullOf(std::vector<Vec2> points) {
    // NaN must go before the sort, whose comparison would be inconsistent with it.
    std::erase_if(points, [](Vec2 point) { return !IsInRange(point); });
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    std::vector<Vec2> hull;
    // The lower half from left to right, then the upper half back.
    for (int half = 0; half < 2 && !points.empty(); ++half) {
        const size_t start = hull.size();
        for (const Vec2& point : points) {
            // Drops the last corner unless the path turns left there, so points along a straight
            // side go, too. Points on one line leave fewer than three corners, which Polygon turns
            // down.
            while (hull.size() >= start + 2 && Cross(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 0) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // The last point of each half is the first of the other.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

float Gap(const Convex& a, const Convex& b) {
    if (a.IsEmpty() || b.IsEmpty()) return UNBOUNDED;
    // If `b` is a circle as well, DistanceTo takes off its radius: radii 1 and 2 with centres 5
    // apart leave a gap of 2.
    if (!a.IsPolygon()) return b.DistanceTo(a.origin + a.corners[0]) - a.radius;
    if (!b.IsPolygon()) return a.DistanceTo(b.origin + b.corners[0]) - b.radius;
    return std::max(GapBeyondSides(a, b), GapBeyondSides(b, a));
}

}  // namespace Varnel
