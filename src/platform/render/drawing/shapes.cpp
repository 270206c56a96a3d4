/*
 * Breaks sprites, textured quads and repeating triangles into pieces that a rasterizer can draw
 * without sampling past the edge of its source. Sprites and quads are solved one axis at a time:
 * each axis becomes a list of strips, and DrawGrid draws one patch for every crossing of a column
 * with a row. Triangles are instead clipped against the seams between repeats and fanned out
 * again. The callers' spaces have y upward, while strips run downward as images do, so the map and
 * the area are flipped together before any slicing. No state is kept between calls.
 */
#include "platform/render/drawing/shapes.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Varnel::Shapes {

namespace {

/// Bounds the work for a texture that repeats absurdly often.
constexpr int MAX_REPEATS = 512;

// Runs from the lower to the higher coordinate, even for a mirrored strip.
struct Interval {
    float from = 0;
    float to = 0;
};

/// One column or row of patches. Along both axes it runs as the image does: rightward and downward.
struct Strip {
    // The source range is in whole pixels of the image, with the end excluded.
    int sourceFrom;
    int sourceTo;
    // Where `sourceFrom` lands. A negative `length` runs back from there, which mirrors the strip.
    // `shown` may cover less than the whole length, as where a tile is cut by the area's edge.
    float start;
    float length;
    Interval shown;
};

/// One axis of a sprite and of the area that it is to fill.
struct Axis {
    int sourceFrom;
    int sourceTo;
    int leadingBorder;
    int trailingBorder;
    Interval area;
    Interval visible;
};

/// Copies of `tile`, endless both ways, cut to its `shown` part. Those outside `visible` are left out.
void AddRepeats(std::vector<Strip>& strips, const Strip& tile, Interval visible) {
    // Tiles are stepped in ascending order whichever way they face, hence the absolute length.
    const float step = std::abs(tile.length);
    const auto edge = [&](float index) { return tile.start + index * step; };
    // Starts at the tile that covers the first visible point, so that a far-off start costs no
    // iterations. A tile at 10 of length 4, shown from 12 to 20, gives index 0 and the pieces 12
    // to 14, 14 to 18 and 18 to 20.
    const float first = std::floor((std::max(tile.shown.from, visible.from) - tile.start) / step);
    const float end = std::min(tile.shown.to, visible.to);
    for (int count = 0; count < MAX_REPEATS; ++count) {
        const float index = first + static_cast<float>(count);
        // Written as a negation so that a NaN also ends the loop.
        if (!(edge(index) < end)) break;
        // A mirrored tile begins at its right edge and runs left, so it starts at the next index's
        // edge.
        strips.push_back({tile.sourceFrom,
                          tile.sourceTo,
                          edge(tile.length > 0 ? index : index + 1),
                          tile.length,
                          {std::max(edge(index), tile.shown.from), std::min(edge(index + 1), tile.shown.to)}});
    }
}

// Cuts an axis into leading border, middle and trailing border, in that order. Empty pieces are
// left out, so a sprite without borders yields its middle alone.
std::vector<Strip> Slice(const Axis& axis, bool isTiled, float scroll) {
    std::vector<Strip> strips;
    const auto add = [&strips](int sourceFrom, int sourceTo, Interval place) {
        if (sourceFrom >= sourceTo || place.from >= place.to) return;
        strips.push_back({sourceFrom, sourceTo, place.from, place.to - place.from, place});
    };
    const Vec2 borders(axis.leadingBorder, axis.trailingBorder);
    // Borders shrink in proportion when the area is too small for both: borders of 12 and 8 in an
    // area of 10 become 6 and 4. The lower bound of 1 avoids dividing by zero when there are none.
    const Vec2 fitted =
        borders * std::min(1.0f, (axis.area.to - axis.area.from) / std::max(borders.x + borders.y, 1.0f));
    const Interval middle{axis.area.from + fitted.x, axis.area.to - fitted.y};
    int middleFrom = axis.sourceFrom + axis.leadingBorder;
    int middleTo = axis.sourceTo - axis.trailingBorder;

    add(axis.sourceFrom, middleFrom, {axis.area.from, middle.from});
    if (middleFrom == middleTo) {
        // Borders that meet leave nothing to stretch but the line between them.
        add(std::max(middleFrom - 1, axis.sourceFrom), std::min(middleTo + 1, axis.sourceTo), middle);
    } else if (isTiled) {
        const auto length = static_cast<float>(middleTo - middleFrom);
        // Only the fraction of the scroll matters, as whole tiles look alike. A scroll of 0.25
        // with tiles 8 long starts the first one 2 before the middle, and `shown` cuts off what
        // sticks out.
        AddRepeats(strips, {middleFrom, middleTo, middle.from - Repeat(scroll, 1) * length, length, middle},
                   axis.visible);
    } else {
        add(middleFrom, middleTo, middle);
    }
    add(middleTo, axis.sourceTo, {middle.to, axis.area.to});
    return strips;
}

// Both lists must be in the space that `toTarget` maps from. Snapping by edges makes neighbouring
// patches, which share an edge coordinate, land on the same pixel line.
void DrawGrid(Rasterizer& raster, const Brush& brush, const std::vector<Strip>& columns, const std::vector<Strip>& rows,
              const PlaneMap& toTarget) {
    for (const Strip& row : rows) {
        for (const Strip& column : columns) {
            raster.DrawPatch(
                brush.With(brush.image, {column.sourceFrom, row.sourceFrom, column.sourceTo, row.sourceTo}),
                {{column.start, row.start},
                 {column.length, row.length},
                 {column.shown.from, row.shown.from},
                 {column.shown.to, row.shown.to},
                 Snap::edges},
                toTarget);
        }
    }
}

// Negating the axis alone would turn the shape over, so callers also negate their y coordinates.
PlaneMap WithYDownward(const PlaneMap& map) { return {map.xAxis, -map.yAxis, map.origin}; }

/// The clip, and a little more, in the space that `toTarget` maps from.
Rect VisibleArea(const Rasterizer& raster, const PlaneMap& toTarget) {
    // `toTarget` must be invertible, which both callers check first. The extra 2 pixels are one on
    // each side.
    const Rect clip = raster.Clip().ToRect();
    return toTarget.Inverse().Bounds(Rect::Around(clip.Center(), clip.Size() + 2.0f));
}

/// One axis of a quad that shows `extent` of a texture of that many pixels, from `start` on.
std::vector<Strip> QuadStrips(float start, float extent, int pixels, Interval visible) {
    constexpr Interval SIDE{-0.5f, 0.5f};
    const auto isWhole = [](float value) { return std::abs(value - std::round(value)) < 0.01f; };
    const auto size = static_cast<float>(pixels);
    // Less than one pixel is shown, so a single texel fills the side. This also keeps an extent of
    // 0 away from the divisions below. With 10 pixels, a start of 0.55 picks texel 5.
    if (std::abs(extent) * size < 1) {
        const int texel = Clamp(RoundToInt(Repeat(start, 1) * size - 0.5f), 0, pixels - 1);
        return {{texel, texel + 1, SIDE.from, 1, SIDE}};
    }
    // The cell of a sheet is a source of its own, which keeps its neighbours from bleeding in.
    if (const float cells = std::round(1 / std::abs(extent));
        cells > 1 && isWhole(1 / extent) && isWhole(start * cells)) {
        // For an extent of 0.25 from 0.5 on 64 pixels there are 4 cells, and cell 2 covers pixels
        // 32 to 48. Taking the lower end makes a mirrored extent find the same cell, and the half
        // added around Repeat keeps the value away from the wrap.
        const float cell = Repeat(std::round(std::min(start, start + extent) * cells) + 0.5f, cells) - 0.5f;
        return {{RoundToInt(cell * size / cells), RoundToInt((cell + 1) * size / cells), SIDE.from * Sign(extent),
                 Sign(extent), SIDE}};
    }
    std::vector<Strip> strips;
    // One copy of the texture is 1 / extent long. A start of 0.25 with an extent of 2 puts the
    // first copy at -0.625 with a length of 0.5, so the side shows parts of three copies.
    AddRepeats(strips, {0, pixels, SIDE.from - Repeat(start, 1) / extent, 1 / extent, SIDE}, visible);
    return strips;
}

using Polygon = std::vector<Vertex>;

/// The part of a convex polygon where `side * (texel[axis] - limit)` is not negative.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
    Polygon kept;
    // Walks the edges in order, so the result stays convex and keeps its winding. An empty polygon
    // stays empty.
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const float aDepth = side * (a.texel[axis] - limit);
        const float bDepth = side * (b.texel[axis] - limit);
        if (aDepth >= 0) kept.push_back(a);
        // Only an edge with ends strictly on opposite sides gets a new vertex. An end on the limit
        // was kept as it is, so it is not doubled, and the division below never meets a zero.
        if (aDepth * bDepth >= 0) continue;
        const float t = aDepth / (aDepth - bDepth);
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.texel, b.texel, t), Lerp(a.color, b.color, t)});
    }
    return kept;
}

/// Adds a convex polygon that lies within the repeat of the source that starts at `cell`.
void AddFan(std::vector<Vertex>& triangles, std::span<const Vertex> polygon, Vec2 cell, const PixelBox& source) {
    // A polygon of n vertices gives n - 2 triangles, and one with fewer than three gives none.
    for (size_t i = 2; i < polygon.size(); ++i) {
        for (Vertex vertex : {polygon[0], polygon[i - 1], polygon[i]}) {
            // Clamping absorbs the rounding of the cuts, which could otherwise reach just past the
            // source. The flip of y is needed because v runs upward and image rows downward.
            const Vec2 uv = glm::clamp(vertex.texel - cell, 0.0f, 1.0f);
            vertex.texel = source.Min() + Vec2(uv.x, 1 - uv.y) * source.Size();
            triangles.push_back(vertex);
        }
    }
}

// Texels here are still texture coordinates, where each whole number is a seam. A triangle from u
// 0.5 to 2.25 touches three columns, 0 to 3.
void AddSplitAtSeams(std::vector<Vertex>& triangles, std::span<const Vertex> triangle, const PixelBox& source) {
    const Vec2 first = glm::floor(glm::min(triangle[0].texel, glm::min(triangle[1].texel, triangle[2].texel)));
    const Vec2 end = glm::ceil(glm::max(triangle[0].texel, glm::max(triangle[1].texel, triangle[2].texel)));
    // At least one, since texels that all lie on the same whole number give a span of 0. Repeats
    // beyond the upper bound are not drawn.
    const int columns = Clamp(RoundToInt(end.x - first.x), 1, MAX_REPEATS);
    const int rows = Clamp(RoundToInt(end.y - first.y), 1, MAX_REPEATS);
    if (columns * rows == 1) return AddFan(triangles, triangle, first, source);

    const Polygon whole(triangle.begin(), triangle.end());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 cell = first + Vec2(column, row);
            // Each cell is cut from the whole triangle: first the row's band, then the column's
            // part of it.
            const Polygon band = Cut(Cut(whole, 1, cell.y, 1), 1, cell.y + 1, -1);
            AddFan(triangles, Cut(Cut(band, 0, cell.x, 1), 0, cell.x + 1, -1), cell, source);
        }
    }
}

}  // namespace

void DrawSprite(Rasterizer& raster, const Brush& brush, const Sprite& sprite, SpriteFill fill, Rect area,
                const PlaneMap& toTarget, Vec2 scroll) {
    // Phrased so that a NaN size is refused along with zero and negative ones.
    if (!toTarget.IsInvertible() || !(area.width > 0 && area.height > 0)) return;
    if (sprite && fill == SpriteFill::fitted) {
        // The smaller ratio wins: a 50 by 50 sprite in an area of 200 by 100 becomes 100 by 100,
        // centred.
        const Vec2 room = area.Size() / sprite.PixelSize();
        area = Rect::Around(area.Center(), sprite.PixelSize() * std::min(room.x, room.y));
    }
    const PlaneMap map = WithYDownward(toTarget);
    // An area from y 10 to 30 becomes -30 to -10, to match the flipped map.
    area.y = -area.Max().y;
    if (!sprite) return raster.DrawPatch(brush, {.corner = area.Min(), .span = area.Size(), .snap = Snap::edges}, map);

    const auto& [name, image, box, pivot, border] = *sprite.Region();
    // These two draw the whole region as one patch and ignore its borders.
    if (fill == SpriteFill::stretched || fill == SpriteFill::fitted) {
        return raster.DrawPatch(brush.With(image, box), {area.Min(), area.Size()}, map);
    }
    const Rect visible = VisibleArea(raster, map);
    const Axis x{box.left, box.right, border.left, border.right, {area.x, area.Max().x}, {visible.x, visible.Max().x}};
    const Axis y{box.top, box.bottom, border.top, border.bottom, {area.y, area.Max().y}, {visible.y, visible.Max().y}};
    // The one clear pixel of a refused image is stretched: repeated, it would be hundreds of patches for nothing.
    const bool isTiled = fill == SpriteFill::tiled && !image->IsRefused();
    // The vertical scroll changes sign because the rows now run downward.
    DrawGrid(raster, brush.With(image), Slice(x, isTiled, scroll.x), Slice(y, isTiled, -scroll.y), map);
}

void DrawQuad(Rasterizer& raster, const Brush& brush, Rect uv, const PlaneMap& toTarget) {
    // A sum is finite only if both parts are, so one test covers both corners.
    if (!toTarget.IsInvertible() || !std::isfinite(uv.Max().x + uv.Max().y)) return;
    const PlaneMap map = WithYDownward(toTarget);
    if (!brush.image) return raster.DrawPatch(brush, {.corner = Vec2(-0.5f), .snap = Snap::edges}, map);

    const Rect visible = VisibleArea(raster, map);
    const PixelBox box = brush.image->Box();
    // The rows start at the top of `uv`: a y of 0.75 with a height of 0.25 starts at row 0. The
    // whole image is repeated here, whatever the brush's source.
    DrawGrid(raster, brush, QuadStrips(uv.x, uv.width, box.Width(), {visible.x, visible.Max().x}),
             QuadStrips(1 - uv.Max().y, uv.height, box.Height(), {visible.y, visible.Max().y}), map);
}

void DrawRepeating(Rasterizer& raster, const Brush& brush, std::span<const Vertex> vertices) {
    if (!brush.image) return raster.DrawTriangles(brush, vertices);
    std::vector<Vertex> triangles;
    // One or two vertices left over at the end are ignored.
    for (size_t i = 0; i + 3 <= vertices.size(); i += 3)
        AddSplitAtSeams(triangles, vertices.subspan(i, 3), brush.source);
    raster.DrawTriangles(brush, triangles);
}

}  // namespace Varnel::Shapes
