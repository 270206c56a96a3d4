/*
 * Breaks boxes, circles and crosses down into calls of the virtual Line, so an implementer
 * supplies just Line and FilledBox.
 */
#include "platform/render/outline.h"

#include <array>

namespace Varnel {

void Outline::Box(Vec2 center, Vec2 size, Color color, const Affine& space) {
    const Rect box = Rect::Around(center, size);
    const std::array corners{box.Min(), Vec2(box.Max().x, box.y), box.Max(), Vec2(box.x, box.Max().y)};
    for (size_t i = 0; i < corners.size(); ++i) {
        // Each corner is mapped by itself, so a turned space gives a turned box. The remainder
        // joins the last corner to the first.
        Line(space.Apply(corners[i]), space.Apply(corners[(i + 1) % corners.size()]), color);
    }
}

void Outline::Circle(Vec2 center, float radius, Color color) {
    constexpr int SIDES = 32;
    const auto corner = [&](int index) {
        const float angle = 2 * PI * static_cast<float>(index) / SIDES;
        return center + radius * Vec2(std::cos(angle), std::sin(angle));
    };
    for (int i = 0; i < SIDES; ++i) Line(corner(i), corner(i + 1), color);
}

void Outline::Cross(Vec2 center, float size, Color color) {
    // `size` is the full length of each stroke, so half goes either way.
    for (const Vec2& arm : {RIGHT * size / 2.0f, UP * size / 2.0f}) Line(center - arm, center + arm, color);
}

}  // namespace Varnel
