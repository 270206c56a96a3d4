/*
 * Draws a strip of triangles along the points, with width and colour blended by distance
 * travelled. Draw flattens the points to world space, measures the path, widens it there and
 * applies the view last, so widths are in world units whatever the object's scale.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>
#include <array>

#include "platform/render/drawing/shapes.h"

namespace Varnel {

namespace {

/// How far a sharp corner may stick out, in half widths.
constexpr float MAX_MITRE = 2;

/// From the path's point at `index` to the ribbon's left edge, for a half width of 1.
Vec2 Side(const std::vector<Vec2>& path, size_t index) {
    // An end point has one neighbour; the missing direction is zero, so the other sets the edge.
    const Vec2 in = index > 0 ? Normalized(path[index] - path[index - 1]) : Vec2(0);
    const Vec2 out = index + 1 < path.size() ? Normalized(path[index + 1] - path[index]) : Vec2(0);
    const Vec2 along = Normalized(in + out);
    // Dividing by the cosine keeps the width even through a bend: a right angle gives 1 / 0.71,
    // about 1.41. The last term caps it at 2.
    return Vec2(-along.y, along.x) / std::max({Dot(along, in), Dot(along, out), 1 / MAX_MITRE});
}

}  // namespace

VARNEL_REGISTER(LineRenderer);

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>()
        .Setting("points", &LineRenderer::points)
        .Setting("isWorldSpace", &LineRenderer::isWorldSpace)
        .Setting("sprite", &LineRenderer::sprite)
        .Setting("startWidth", &LineRenderer::startWidth)
        .Setting("endWidth", &LineRenderer::endWidth)
        .Setting("startColor", &LineRenderer::startColor)
        .Setting("endColor", &LineRenderer::endColor);
}

Rect LineRenderer::Bounds() const {
    BoundsBuilder extent;
    for (const Vec3& point : points) extent.Add(isWorldSpace ? point : Object().ToWorld().Apply(point));
    // A capped corner lies up to two half widths, one full width, from its point.
    return extent.Box(std::max(startWidth, endWidth));
}

void LineRenderer::Draw(Rasterizer& raster, const Affine& view) const {
    const Affine toWorld = isWorldSpace ? Affine{} : Object().DrawnToWorld();
    std::vector<Vec2> path;
    std::vector<float> distances;
    for (const Vec3& point : points) {
        const Vec2 place = toWorld.Apply(point);
        distances.push_back(path.empty() ? 0 : distances.back() + Distance(path.back(), place));
        path.push_back(place);
    }
    // Also stops points that all coincide, which would make `u` divide by zero.
    if (path.empty() || !(distances.back() > 0)) return;

    const auto edge = [&](size_t index, float v) {
        // Distances 0, 3 and 4 give 0, 0.75 and 1.
        const float u = distances[index] / distances.back();
        const Vec2 place = path[index] + Side(path, index) * Lerp(startWidth, endWidth, u) * (v - 0.5f);
        return Vertex{view.Apply(place), Vec2(u, v) * material.tiling + material.offset, Lerp(startColor, endColor, u)};
    };
    std::vector<Vertex> vertices;
    for (size_t i = 1; i < path.size(); ++i) {
        const std::array corners{edge(i - 1, 0), edge(i - 1, 1), edge(i, 0), edge(i, 1)};
        // Two triangles share the diagonal between corners 1 and 2.
        vertices.insert(vertices.end(), {corners[0], corners[1], corners[2], corners[2], corners[1], corners[3]});
    }
    const Brush brush = sprite ? MaterialBrush().With(sprite.Region()->image, sprite.Region()->box)
                               : MaterialBrush().With(material.texture.Source());
    Shapes::DrawRepeating(raster, brush, vertices);
}

}  // namespace Varnel
