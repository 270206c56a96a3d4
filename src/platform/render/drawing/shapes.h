#pragma once

#include <span>

#include "platform/render/drawing/rasterizer.h"
#include "platform/render/sprite.h"

/// Larger shapes, cut into the patches and triangles that a rasterizer draws. Their own spaces have y upward.
namespace Varnel::Shapes {

/// `area` is in pixels of the art. No sprite gives a plain rectangle. `scroll` moves the tiles of a tiled sprite, in
/// tiles, as a texture offset would.
void DrawSprite(Rasterizer& raster, const Brush& brush, const Sprite& sprite, SpriteFill fill, Rect area,
                const PlaneMap& toTarget, Vec2 scroll = {0, 0});

/// The unit square around the origin, showing the rectangle `uv` of the brush's endlessly repeated image.
void DrawQuad(Rasterizer& raster, const Brush& brush, Rect uv, const PlaneMap& toTarget);

/// Triangles whose `texel`s are texture coordinates, v upward, over the brush's endlessly repeated source.
void DrawRepeating(Rasterizer& raster, const Brush& brush, std::span<const Vertex> vertices);

}  // namespace Varnel::Shapes
