#include "platform/render/software/strokes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <glm/ext/vector_double2.hpp>

namespace Varnel::Strokes {

namespace {

constexpr Pixel WHITE = 0xFFFFFFFF;

/// Where the line from `upper` to `lower` crosses the height `y`.
float Crossing(Vec2 upper, Vec2 lower, float y) {
    return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

Rows Within(Rows rows, Rows limit) { return {std::max(rows.top, limit.top), std::min(rows.bottom, limit.bottom)}; }
Rows Within(Rows rows, const PixelBox& box) { return Within(rows, Rows{box.top, box.bottom}); }

/// The pixels of the row `y` whose middles lie in the patch, from the first to the one past the last, within its box.
std::pair<int, int> RowOf(const Turned& shape, int y) {
    const PlaneMap& toSquare = shape.toSquare;
    const Vec2 atRowStart = toSquare.Apply({0, static_cast<float>(y) + 0.5f});
    int left = shape.box.left, right = shape.box.right;
    for (int axis : {0, 1}) {
        if (toSquare.xAxis[axis] == 0) continue;
        const float enters = -atRowStart[axis] / toSquare.xAxis[axis];
        const float leaves = (1 - atRowStart[axis]) / toSquare.xAxis[axis];
        left = PixelAt(std::min(enters, leaves), left, right);
        right = PixelAt(std::max(enters, leaves), left, right);
    }
    return {left, right};
}

}  // namespace

void Paint(const Fill& fill, const PixelRows& target, Rows rows, Pixel* row) {
    rows = Within(rows, fill.box);
    if (rows.IsEmpty()) return;
    // Filled once and copied, since a copy of whole rows is much quicker than filling each.
    std::fill_n(row, fill.box.Width(), fill.color);
    for (int y = rows.top; y < rows.bottom; ++y) std::copy_n(row, fill.box.Width(), target.Row(y) + fill.box.left);
}

void Paint(const Print& print, const PixelRows& target, Rows rows, Pixel*) {
    rows = Within(rows, print.box);
    if (rows.IsEmpty()) return;
    const PixelBox box{print.box.left, rows.top, print.box.right, rows.bottom};
    print.stamp->Print(target, print.left, print.top, box, print.shade);
}

void Paint(const Upright& shape, const PixelRows& target, Rows rows, Pixel* row) {
    rows = Within(rows, shape.box);
    if (rows.IsEmpty()) return;
    const int width = shape.box.Width();
    const Feed& feed = shape.feed;
    const PlaneMap& map = feed.fromTarget;
    // Where each row reads the source along one of its rows, that row is filtered across once for all.
    std::optional<Spans::Lines> lines;
    if (feed.source.bitmap && map.xAxis.y == 0 && map.yAxis.x == 0)
        lines.emplace(feed.source, width, map.Apply(Vec2(shape.box.left, rows.top) + 0.5f).x, map.xAxis.x);
    for (int y = rows.top; y < rows.bottom; ++y) {
        if (lines) {
            lines->Fetch(row, map.Apply(Vec2(shape.box.left, y) + 0.5f).y);
        } else if (feed.source.bitmap || y == rows.top) {
            // Plain colour is the same in every row.
            feed.Fetch(row, shape.box.left, y, width);
        }
        Spans::Blend(target.Row(y) + shape.box.left, row, width, shape.shade);
    }
}

void Paint(const Turned& shape, const PixelRows& target, Rows rows, Pixel* row) {
    rows = Within(rows, shape.box);
    for (int y = rows.top; y < rows.bottom; ++y) {
        const auto [left, right] = RowOf(shape, y);
        if (shape.isOpaque) {
            // Blending an opaque pixel gives that pixel, so it is read straight into its place.
            shape.feed.Fetch(target.Row(y) + left, left, y, right - left);
        } else {
            shape.feed.Fetch(row, left, y, right - left);
            Spans::Blend(target.Row(y) + left, row, right - left, shape.shade);
        }
    }
}

void Paint(const Triangle& shape, const PixelRows& target, Rows rows, Pixel* row) {
    const auto& [top, middle, bottom] = shape.corners;
    const PixelBox& clip = shape.clip;
    rows = Within(rows, RowsOf(shape));
    for (int y = rows.top; y < rows.bottom; ++y) {
        const float height = static_cast<float>(y) + 0.5f;
        const float longSide = Crossing(top, bottom, height);
        const float shortSide = height < middle.y ? Crossing(top, middle, height) : Crossing(middle, bottom, height);
        const int left = PixelAt(std::min(longSide, shortSide), clip.left, clip.right);
        const int count = PixelAt(std::max(longSide, shortSide), left, clip.right) - left;
        shape.feed.Fetch(row, left, y, count);
        if (!shape.isOneColor) {
            Spans::Tint(row, count, shape.first + shape.colorChange * shape.toWeights.Apply(Vec2(left, y) + 0.5f),
                        shape.colorChange * shape.toWeights.xAxis);
        }
        Spans::Blend(target.Row(y) + left, row, count, shape.shade);
    }
}

void Feed::Fetch(Pixel* row, int x, int y, int count) const {
    if (source.bitmap) {
        Spans::Sample(row, count, source, fromTarget.Apply(Vec2(x, y) + 0.5f), fromTarget.xAxis);
    } else {
        std::fill_n(row, count, WHITE);
    }
}

PixelBox HiddenBy(const Fill& shape) { return shape.box; }

PixelBox HiddenBy(const Print& shape) {
    if (!shape.stamp->IsOpaque() || !shape.shade.IsPlain()) return {};
    const Bitmap& pixels = shape.stamp->Pixels();
    return shape.box.Within({shape.left, shape.top, shape.left + pixels.Width(), shape.top + pixels.Height()});
}

PixelBox HiddenBy(const Turned& shape) {
    if (!shape.isOpaque || shape.box.IsEmpty()) return {};
    // Each row as Paint finds it, since a middle on an edge, or one that rounding puts to either side, is painted only
    // where Paint counts it in.
    for (int y = shape.box.top; y < shape.box.bottom; ++y) {
        if (RowOf(shape, y) != std::pair(shape.box.left, shape.box.right)) return {};
    }
    return shape.box;
}

Rows RowsOf(const Fill& shape) { return {shape.box.top, shape.box.bottom}; }
Rows RowsOf(const Print& shape) { return {shape.box.top, shape.box.bottom}; }
Rows RowsOf(const Upright& shape) { return {shape.box.top, shape.box.bottom}; }
Rows RowsOf(const Turned& shape) { return {shape.box.top, shape.box.bottom}; }
Rows RowsOf(const Triangle& shape) {
    return {PixelAt(shape.corners[0].y, shape.clip.top, shape.clip.bottom),
            PixelAt(shape.corners[2].y, shape.clip.top, shape.clip.bottom)};
}

namespace {

// What a pixel costs beside one that is blended: one of a row that is copied, and one that is read through filtering
// first.
constexpr double COPIED = 0.4;
constexpr double SAMPLED = 4;

double AreaOf(const PixelBox& box) { return static_cast<double>(box.Width()) * box.Height(); }

double PerPixel(const Feed& feed) { return feed.source.bitmap ? SAMPLED : 1; }

}  // namespace

double WorkOf(const Fill& shape) { return AreaOf(shape.box) * COPIED; }
double WorkOf(const Print& shape) {
    return AreaOf(shape.box) * (shape.stamp->IsOpaque() && shape.shade.IsPlain() ? COPIED : 1);
}
double WorkOf(const Upright& shape) { return AreaOf(shape.box) * PerPixel(shape.feed); }
double WorkOf(const Turned& shape) { return AreaOf(shape.box) * PerPixel(shape.feed); }
double WorkOf(const Triangle& shape) {
    // In double, where corners far apart cannot make infinity less infinity.
    const glm::dvec2 top(shape.corners[0]), middle(shape.corners[1]), bottom(shape.corners[2]);
    const double area = std::abs((middle.x - top.x) * (bottom.y - top.y) - (bottom.x - top.x) * (middle.y - top.y)) / 2;
    return std::min(area, AreaOf(shape.clip)) * (PerPixel(shape.feed) + (shape.isOneColor ? 0 : 1));
}

bool Reads(const Shape& shape, const Pixel* pixels) {
    return std::visit(
        [pixels]<class Kind>(const Kind& kind) {
            if constexpr (requires { kind.feed; }) {
                return kind.feed.source.bitmap && kind.feed.source.bitmap->Row(0) == pixels;
            } else {
                return false;
            }
        },
        shape);
}

void Paint(const Shape& shape, const PixelRows& target, Rows rows, Pixel* row) {
    std::visit([&](const auto& kind) { Paint(kind, target, rows, row); }, shape);
}

}  // namespace Varnel::Strokes
