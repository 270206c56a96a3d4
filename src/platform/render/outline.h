#pragma once

#include "platform/base/maths.h"

namespace Varnel {

/// The pen that components show their areas with, in world units, when outlines are switched on.
class Outline {
public:
    virtual void Line(Vec2 from, Vec2 to, Color color) = 0;
    /// `space` maps the box into the world.
    virtual void FilledBox(Vec2 center, Vec2 size, Color color, const Affine& space = {}) = 0;
    void Box(Vec2 center, Vec2 size, Color color, const Affine& space = {});
    void Circle(Vec2 center, float radius, Color color);
    void Cross(Vec2 center, float size, Color color);

protected:
    ~Outline() = default;
};

}  // namespace Varnel
