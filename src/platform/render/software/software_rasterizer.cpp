#include "platform/render/software/software_rasterizer.h"

#include <algorithm>
#include <array>

namespace Varnel {

namespace {

constexpr Pixel WHITE = 0xFFFFFFFF;
/// Pixels by which a block reaches over its edge, so that no rounding error opens a seam to the next one.
constexpr float OVERLAP = 1.0f / 32;

/// The first pixel whose middle lies at or past `edge`, kept within `min` and `max`.
int PixelAt(float edge, int min, int max) {
    if (!(edge > static_cast<float>(min))) return min;
    return edge < static_cast<float>(max) ? static_cast<int>(std::ceil(edge - 0.5f)) : max;
}

/// Likewise, but off the middle, where edges at round numbers would fall either way by turns.
Vec2 Snapped(Vec2 point) { return glm::floor(point + 0.4863f); }

PixelBox Between(Vec2 min, Vec2 max, const PixelBox& clip) {
    return {PixelAt(min.x, clip.left, clip.right), PixelAt(min.y, clip.top, clip.bottom),
            PixelAt(max.x, clip.left, clip.right), PixelAt(max.y, clip.top, clip.bottom)};
}

bool IsInvisible(const Brush& brush) { return !(brush.color.a > 0) || (brush.image && brush.source.IsEmpty()); }

PlaneMap PlacementOf(Vec2 corner, Vec2 span) { return {{span.x, 0}, {0, span.y}, corner}; }

/// Where the line from `upper` to `lower` crosses the height `y`.
float Crossing(Vec2 upper, Vec2 lower, float y) {
    return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

glm::vec4 Premultiplied(Color color) { return glm::vec4(color.r, color.g, color.b, 1) * color.a; }

}  // namespace

void SoftwareRasterizer::Begin(PixelRows screenPixels) {
    screen = screenPixels;
    stamps.BeginPicture(screen.width * screen.height);
    SetTarget(nullptr);
}

void SoftwareRasterizer::SetTarget(Image* image) {
    target = image ? image->Pixels().Rows() : screen;
    clip = target.Box();
    row.resize(target.width + Spans::GROUP);
}

void SoftwareRasterizer::Clear(Color color) {
    if (clip.IsEmpty()) return;
    std::ranges::fill(row, ToPixel(color));
    for (int y = clip.top; y < clip.bottom; ++y) std::copy_n(row.data(), clip.Width(), target.Row(y) + clip.left);
}

void SoftwareRasterizer::DrawPatch(const Brush& brush, const Patch& patch, const PlaneMap& toTarget) {
    if (IsInvisible(brush) || clip.IsEmpty() || !(toTarget * PlacementOf(patch.corner, patch.span)).IsInvertible())
        return;
    if (toTarget.IsUpright() && patch.snap != Snap::never) {
        DrawUpright(brush, patch, {{toTarget.xAxis.x, 0}, {0, toTarget.yAxis.y}, toTarget.origin});
    } else {
        DrawTurned(brush, patch, toTarget);
    }
}

void SoftwareRasterizer::DrawUpright(const Brush& brush, const Patch& patch, const PlaneMap& toTarget) {
    const Vec2 size = StampCache::Rounded(toTarget.Turn(patch.span));
    const Vec2 from = toTarget.Apply(patch.from), to = toTarget.Apply(patch.to);
    const Vec2 start = Snapped(glm::min(from, to));
    // The nudge keeps a rounding error from putting the picture's corner inside the part that is shown.
    const Vec2 exactCorner = glm::min(toTarget.Apply(patch.corner), toTarget.Apply(patch.corner + patch.span));
    const Vec2 corner = patch.snap == Snap::whole ? start : glm::min(start, Snapped(exactCorner + OVERLAP / 2));
    const auto boxWith = [&](float overlap) {
        const Vec2 end =
            patch.snap == Snap::whole ? start + glm::ceil(glm::abs(size)) : Snapped(glm::max(from, to) + overlap);
        return Between(start, end, clip);
    };
    if (boxWith(OVERLAP).IsEmpty() || size.x == 0 || size.y == 0) return;

    const auto shade = Spans::Shade::Of(brush);
    const bool isStampable = brush.image && !brush.image->IsTarget();
    const Stamp* stamp = isStampable ? stamps.Find(brush, size) : nullptr;
    // What shows through would be darker where it overlaps.
    const bool mayOverlap = brush.color.a >= 1 && !brush.isAdditive && (!stamp || stamp->IsOpaque());
    const PixelBox box = boxWith(mayOverlap ? OVERLAP : 0);
    if (stamp) return stamp->Print(target, RoundToInt(corner.x), RoundToInt(corner.y), box, shade);

    const Feed feed = FeedFor(brush, PlacementOf(corner - glm::min(size, 0.0f), size));
    for (int y = box.top; y < box.bottom; ++y) {
        if (feed.source.bitmap || y == box.top) Fetch(feed, box.left, y, box.Width());
        Spans::Blend(target.Row(y) + box.left, row.data(), box.Width(), shade);
    }
}

void SoftwareRasterizer::DrawTurned(const Brush& brush, const Patch& patch, const PlaneMap& toTarget) {
    const Vec2 overlap = OVERLAP / Vec2(Length(toTarget.xAxis), Length(toTarget.yAxis));
    const Vec2 min = glm::min(patch.from, patch.to) - overlap;
    const PlaneMap shown = toTarget * PlacementOf(min, glm::max(patch.from, patch.to) + overlap - min);
    const Rect bounds = shown.Bounds({0, 0, 1, 1});
    const PixelBox box = Between(bounds.Min(), bounds.Max(), clip);
    if (box.IsEmpty()) return;

    const Feed feed = FeedFor(brush, toTarget * PlacementOf(patch.corner, patch.span));
    const auto shade = Spans::Shade::Of(brush);
    const PlaneMap toSquare = shown.Inverse();
    for (int y = box.top; y < box.bottom; ++y) {
        const Vec2 atRowStart = toSquare.Apply({0, static_cast<float>(y) + 0.5f});
        int left = box.left, right = box.right;
        for (int axis : {0, 1}) {
            if (toSquare.xAxis[axis] == 0) continue;
            const float enters = -atRowStart[axis] / toSquare.xAxis[axis];
            const float leaves = (1 - atRowStart[axis]) / toSquare.xAxis[axis];
            left = PixelAt(std::min(enters, leaves), left, right);
            right = PixelAt(std::max(enters, leaves), left, right);
        }
        Fetch(feed, left, y, right - left);
        Spans::Blend(target.Row(y) + left, row.data(), right - left, shade);
    }
}

void SoftwareRasterizer::DrawTriangles(const Brush& brush, std::span<const Vertex> vertices) {
    if (IsInvisible(brush) || clip.IsEmpty()) return;
    for (size_t i = 0; i + 3 <= vertices.size(); i += 3)
        DrawTriangle(brush, vertices[i], vertices[i + 1], vertices[i + 2]);
}

void SoftwareRasterizer::DrawTriangle(Brush brush, const Vertex& a, const Vertex& b, const Vertex& c) {
    const PlaneMap fromWeights{b.position - a.position, c.position - a.position, a.position};
    if (!fromWeights.IsInvertible()) return;
    const PlaneMap toWeights = fromWeights.Inverse();
    Feed feed{{}, PlaneMap{b.texel - a.texel, c.texel - a.texel, a.texel} * toWeights};
    if (brush.image) feed.source = {&brush.image->Pixels(), brush.source, !brush.image->IsTarget()};

    const bool isOneColor = a.color == b.color && a.color == c.color;
    if (isOneColor) brush.color = brush.color * a.color;
    const auto shade = Spans::Shade::Of(brush);
    const glm::vec4 first = Premultiplied(a.color);
    const glm::mat2x4 colorChange(Premultiplied(b.color) - first, Premultiplied(c.color) - first);

    // An edge is always followed downward, so that two triangles that share it agree on every pixel.
    std::array corners{a.position, b.position, c.position};
    std::ranges::sort(corners, {}, [](Vec2 corner) { return corner.y; });
    const auto& [top, middle, bottom] = corners;
    const int end = PixelAt(bottom.y, clip.top, clip.bottom);
    for (int y = PixelAt(top.y, clip.top, clip.bottom); y < end; ++y) {
        const float height = static_cast<float>(y) + 0.5f;
        const float longSide = Crossing(top, bottom, height);
        const float shortSide = height < middle.y ? Crossing(top, middle, height) : Crossing(middle, bottom, height);
        const int left = PixelAt(std::min(longSide, shortSide), clip.left, clip.right);
        const int count = PixelAt(std::max(longSide, shortSide), left, clip.right) - left;
        Fetch(feed, left, y, count);
        if (!isOneColor) {
            Spans::Tint(row.data(), count, first + colorChange * toWeights.Apply(Vec2(left, y) + 0.5f),
                        colorChange * toWeights.xAxis);
        }
        Spans::Blend(target.Row(y) + left, row.data(), count, shade);
    }
}

SoftwareRasterizer::Feed SoftwareRasterizer::FeedFor(const Brush& brush, const PlaneMap& placement) {
    if (!brush.image) return {};
    // Filtering sees four pixels, so what is drawn at less than half its size is read from a reduced copy.
    const Vec2 drawn = glm::max(Vec2(Length(placement.xAxis), Length(placement.yAxis)), 1.0f);
    Vec2 size = brush.source.Size();
    while (size.x > 2 * drawn.x && size.y > 2 * drawn.y) size /= 2;
    if (size == brush.source.Size() || brush.image->IsTarget()) {
        return {{&brush.image->Pixels(), brush.source, !brush.image->IsTarget()},
                PlacementOf(brush.source.Min(), brush.source.Size()) * placement.Inverse()};
    }
    const Bitmap& reduced = stamps.Require(brush, size).Pixels();
    return {{&reduced, reduced.Box()}, PlacementOf({0, 0}, size) * placement.Inverse()};
}

void SoftwareRasterizer::Fetch(const Feed& feed, int x, int y, int count) {
    if (feed.source.bitmap) {
        Spans::Sample(row.data(), count, feed.source, feed.fromTarget.Apply(Vec2(x, y) + 0.5f), feed.fromTarget.xAxis);
    } else {
        std::fill_n(row.data(), count, WHITE);
    }
}

}  // namespace Varnel
