#pragma once

#include <vector>

#include "platform/physics/physics.h"

namespace Varnel::Game {

/// An axis-aligned box beside some origin, usually its owner's position. It neither turns nor scales.
/// As a setting: `<area center="0 1" size="4 2"/>`.
struct Area {
    static void Describe(Type<Area>& type);

    Vec2 Min(Vec2 origin) const { return origin + center - size * 0.5f; }
    Vec2 Max(Vec2 origin) const { return origin + center + size * 0.5f; }
    /// Borders included.
    bool Contains(Vec2 origin, Vec2 point) const;
    Ref<Collider> Overlap(Vec2 origin, LayerMask mask) const;
    std::vector<Ref<Collider>> OverlapAll(Vec2 origin, LayerMask mask) const;
    void Draw(Outline& outline, Vec2 origin, Color color) const;

    Vec2 center{0};
    /// The full width and height.
    Vec2 size{0};
};

}  // namespace Varnel::Game
