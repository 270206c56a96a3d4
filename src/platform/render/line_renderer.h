#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace Varnel {

/// A ribbon through a row of points.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    std::vector<Vec3> points;
    bool isWorldSpace = true;
    /// Stretched along the ribbon; a plain colour if none.
    Sprite sprite;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;

private:
    Rect Bounds() const override;
    void Draw(Rasterizer& raster, const Affine& view) const override;
};

}  // namespace Varnel
