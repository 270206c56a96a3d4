#pragma once

#include <glm/common.hpp>

#include <cmath>

#include "platform/base/maths.h"

namespace Varnel {

/// What is left of an Affine when z is dropped on both sides.
struct PlaneMap {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    static PlaneMap Of(const Affine& map) { return {map.axes[0], map.axes[1], map.origin}; }

    Vec2 Turn(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 Apply(Vec2 point) const { return Turn(point) + origin; }
    PlaneMap operator*(const PlaneMap& inner) const {
        return {Turn(inner.xAxis), Turn(inner.yAxis), Apply(inner.origin)};
    }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// False for a map that flattens the plane, or is not finite.
    bool IsInvertible() const { return std::isnormal(Determinant()) && std::isfinite(origin.x + origin.y); }
    PlaneMap Inverse() const {
        PlaneMap inverse{Vec2(yAxis.y, -xAxis.y) / Determinant(), Vec2(-yAxis.x, xAxis.x) / Determinant()};
        inverse.origin = -inverse.Turn(origin);
        return inverse;
    }
    /// True when it scales and mirrors but does not turn, give or take the rounding of a half turn.
    bool IsUpright() const {
        constexpr float SLANT = 1e-5f;
        return std::abs(xAxis.y) <= SLANT * std::abs(xAxis.x) && std::abs(yAxis.x) <= SLANT * std::abs(yAxis.y);
    }
    /// The least upright box around the mapped one.
    Rect Bounds(Rect box) const {
        return Rect::Around(Apply(box.Center()), glm::abs(xAxis * box.width) + glm::abs(yAxis * box.height));
    }
};

/// Grows to hold the points it is given.
class BoundsBuilder {
public:
    void Add(Vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// Of no size until it has a point.
    Rect Box(float margin = 0) const {
        return min.x > max.x ? Rect{} : Rect::Around((min + max) / 2.0f, max - min + 2 * margin);
    }

private:
    Vec2 min{UNBOUNDED};
    Vec2 max{-UNBOUNDED};
};

}  // namespace Varnel
