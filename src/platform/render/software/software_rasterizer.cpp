#include "platform/render/software/software_rasterizer.h"

#include <algorithm>

namespace Varnel {

namespace {

/// Rows in a band at the least: each shape is looked at again in each band that it reaches.
constexpr int MIN_BAND_ROWS = 16;
/// Bands for each thread, so that a thread that is done early can take on more.
constexpr int BANDS_PER_THREAD = 4;
/// Pixels by which a block reaches over its edge, so that no rounding error opens a seam to the next one.
constexpr float OVERLAP = 1.0f / 32;

using Strokes::PixelAt;

/// Like PixelAt, but off the middle, where edges at round numbers would fall either way by turns.
Vec2 Snapped(Vec2 point) { return glm::floor(point + 0.4863f); }

PixelBox Between(Vec2 min, Vec2 max, const PixelBox& clip) {
    return {PixelAt(min.x, clip.left, clip.right), PixelAt(min.y, clip.top, clip.bottom),
            PixelAt(max.x, clip.left, clip.right), PixelAt(max.y, clip.top, clip.bottom)};
}

bool IsInvisible(const Brush& brush) { return !(brush.color.a > 0) || (brush.image && brush.source.IsEmpty()); }

PlaneMap PlacementOf(Vec2 corner, Vec2 span) { return {{span.x, 0}, {0, span.y}, corner}; }

glm::vec4 Premultiplied(Color color) { return glm::vec4(color.r, color.g, color.b, 1) * color.a; }

}  // namespace

SoftwareRasterizer::SoftwareRasterizer(BandWorkers* bandWorkers, bool isForOnePicture)
    : stamps(isForOnePicture, bandWorkers), workers(bandWorkers), rows(workers ? workers->Threads() : 1) {}

void SoftwareRasterizer::Begin(PixelRows screenPixels) {
    // Emptied, not made anew, so that the room that a busy picture took is there for the next one.
    waiting.Empty();
    held.Empty();
    screen = screenPixels;
    stamps.BeginPicture(screen.width * screen.height);
    SetTarget(nullptr);
}

void SoftwareRasterizer::SetTarget(Image* image) {
    const PixelRows next = image ? image->Pixels().Rows() : screen;
    if (next.first != target.first) {
        // What is drawn next may read what is waiting. What waits on the screen, which nothing reads, is kept while
        // another target is drawn that it does not read, as a turned view's side picture, so that the two are
        // painted as one.
        if (target.first == screen.first && !Reads(waiting, next.first)) {
            std::swap(waiting, held);
        } else {
            Paint(waiting);
        }
        if (Reads(held, next.first)) Paint(held);
        if (next.first == screen.first) std::swap(waiting, held);
    }
    target = next;
    waiting.target = next;
    clip = target.Box();
    for (std::vector<Pixel>& row : rows) row.resize(std::max<size_t>(row.size(), target.width + Spans::GROUP));
}

void SoftwareRasterizer::Finish() {
    Paint(waiting);
    Paint(held);
}

bool SoftwareRasterizer::Reads(const Queue& queue, const Pixel* pixels) {
    return std::ranges::any_of(queue.shapes,
                               [pixels](const Strokes::Shape& shape) { return Strokes::Reads(shape, pixels); });
}

void SoftwareRasterizer::Paint(Queue& queue) {
    if (queue.shapes.empty()) return;
    const int threads = workers->ThreadsFor(queue.work);
    const int height = queue.span.bottom - queue.span.top;
    // One thread paints it all in one band, which looks at each shape once.
    const int bandRows = threads == 1 ? height : std::max(MIN_BAND_ROWS, height / (threads * BANDS_PER_THREAD) + 1);
    workers->Run((height + bandRows - 1) / bandRows, threads, [this, &queue, bandRows](int band, int thread) {
        const int top = queue.span.top + band * bandRows;
        const Strokes::Rows rowsOfBand{top, std::min(top + bandRows, queue.span.bottom)};
        // What lies under a shape that hides the whole band would be painted for nothing.
        const PixelBox bandBox{0, rowsOfBand.top, queue.target.width, rowsOfBand.bottom};
        size_t first = queue.shapes.size();
        while (first > 0 && queue.reaches[first - 1].hidden.Within(bandBox) != bandBox) --first;
        // From the last shape that hides the whole band, if there is one.
        if (first > 0) --first;
        Pixel* row = rows[thread].data();
        for (size_t i = first; i < queue.shapes.size(); ++i) {
            const Strokes::Rows& reach = queue.reaches[i].rows;
            if (reach.bottom > rowsOfBand.top && reach.top < rowsOfBand.bottom)
                Strokes::Paint(queue.shapes[i], queue.target, rowsOfBand, row);
        }
    });
    queue.Empty();
}

template <class Kind>
void SoftwareRasterizer::Add(const Kind& shape) {
    const Strokes::Rows shapeRows = Strokes::RowsOf(shape);
    if (shapeRows.IsEmpty()) return;
    if (!workers || workers->Threads() == 1) return Strokes::Paint(shape, target, shapeRows, rows.front().data());
    waiting.span = waiting.shapes.empty() ? shapeRows
                                          : Strokes::Rows{std::min(waiting.span.top, shapeRows.top),
                                                          std::max(waiting.span.bottom, shapeRows.bottom)};
    waiting.shapes.push_back(shape);
    waiting.reaches.push_back({shapeRows, Strokes::HiddenBy(shape)});
    waiting.work += Strokes::WorkOf(shape);
}

void SoftwareRasterizer::Clear(Color color) {
    if (!clip.IsEmpty()) Add(Strokes::Fill{clip, ToPixel(color)});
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
    if (stamp) return Add(Strokes::Print{stamp, RoundToInt(corner.x), RoundToInt(corner.y), box, shade});
    Add(Strokes::Upright{FeedFor(brush, PlacementOf(corner - glm::min(size, 0.0f), size)), box, shade});
}

void SoftwareRasterizer::DrawTurned(const Brush& brush, const Patch& patch, const PlaneMap& toTarget) {
    const Vec2 overlap = OVERLAP / Vec2(Length(toTarget.xAxis), Length(toTarget.yAxis));
    const Vec2 min = glm::min(patch.from, patch.to) - overlap;
    const PlaneMap shown = toTarget * PlacementOf(min, glm::max(patch.from, patch.to) + overlap - min);
    const Rect bounds = shown.Bounds({0, 0, 1, 1});
    const PixelBox box = Between(bounds.Min(), bounds.Max(), clip);
    if (box.IsEmpty()) return;

    const auto shade = Spans::Shade::Of(brush);
    Add(Strokes::Turned{FeedFor(brush, toTarget * PlacementOf(patch.corner, patch.span)), shown.Inverse(), box, shade,
                        brush.isOpaque && brush.image && shade.IsPlain()});
}

void SoftwareRasterizer::DrawTriangles(const Brush& brush, std::span<const Vertex> vertices) {
    if (IsInvisible(brush) || clip.IsEmpty()) return;
    for (size_t i = 0; i + 3 <= vertices.size(); i += 3)
        DrawTriangle(brush, vertices[i], vertices[i + 1], vertices[i + 2]);
}

void SoftwareRasterizer::DrawTriangle(Brush brush, const Vertex& a, const Vertex& b, const Vertex& c) {
    const PlaneMap fromWeights{b.position - a.position, c.position - a.position, a.position};
    if (!fromWeights.IsInvertible()) return;
    Strokes::Triangle shape;
    shape.toWeights = fromWeights.Inverse();
    shape.feed.fromTarget = PlaneMap{b.texel - a.texel, c.texel - a.texel, a.texel} * shape.toWeights;
    if (brush.image) {
        shape.feed.source = {&brush.image->Pixels(), brush.image->PartOfPixels(brush.source), !brush.image->IsTarget()};
    }

    shape.isOneColor = a.color == b.color && a.color == c.color;
    if (shape.isOneColor) brush.color = brush.color * a.color;
    shape.shade = Spans::Shade::Of(brush);
    shape.first = Premultiplied(a.color);
    shape.colorChange = glm::mat2x4(Premultiplied(b.color) - shape.first, Premultiplied(c.color) - shape.first);

    // An edge is always followed downward, so that two triangles that share it agree on every pixel.
    shape.corners = {a.position, b.position, c.position};
    std::ranges::sort(shape.corners, {}, [](Vec2 corner) { return corner.y; });
    shape.clip = clip;
    Add(shape);
}

Strokes::Feed SoftwareRasterizer::FeedFor(const Brush& brush, const PlaneMap& placement) {
    if (!brush.image) return {};
    // Filtering sees four pixels, so what is drawn at less than half its size is read from a reduced copy.
    const Vec2 drawn = glm::max(Vec2(Length(placement.xAxis), Length(placement.yAxis)), 1.0f);
    Vec2 size = brush.source.Size();
    while (size.x > 2 * drawn.x && size.y > 2 * drawn.y) size /= 2;
    if (size == brush.source.Size() || brush.image->IsTarget()) {
        return {{&brush.image->Pixels(), brush.image->PartOfPixels(brush.source), !brush.image->IsTarget()},
                PlacementOf(brush.source.Min(), brush.source.Size()) * placement.Inverse()};
    }
    const Bitmap& reduced = stamps.Require(brush, size).Pixels();
    return {{&reduced, reduced.Box()}, PlacementOf({0, 0}, size) * placement.Inverse()};
}

}  // namespace Varnel
