#include "platform/render/software/stamp.h"

#include <algorithm>
#include <utility>

namespace Varnel {

namespace {

/// Copying a shorter stretch saves less than it costs to tell it apart.
constexpr int MIN_OPAQUE_RUN = 64;

/// The source pixels under one new pixel, with weights that add up to 256.
struct Footprint {
    int first = 0;
    std::vector<uint32_t> weights;
};

std::vector<Footprint> Footprints(int sourceFrom, int sourceTo, float size, int count) {
    const auto length = static_cast<float>(sourceTo - sourceFrom);
    const float width = Clamp(length / std::abs(size), 1.0f, length);
    std::vector<Footprint> footprints(count);
    for (int i = 0; i < count; ++i) {
        const float middle = (static_cast<float>(i) + 0.5f) * length / size + (size < 0 ? length : 0);
        const float start = Clamp(middle - width / 2, 0.0f, length - width);
        footprints[i].first = sourceFrom + static_cast<int>(start);
        int covered = 0;
        for (float edge = std::floor(start) + 1; covered < 256; ++edge) {
            const int reach = edge >= length ? 256 : std::min(RoundToInt((edge - start) / width * 256), 256);
            footprints[i].weights.push_back(reach - std::exchange(covered, reach));
        }
    }
    return footprints;
}

/// Each channel in 16 bits of its own, so that one multiplication weighs them all.
uint64_t Spread(Pixel pixel) { return (pixel & 0x00FF00FF) | static_cast<uint64_t>(pixel & 0xFF00FF00) << 24; }
uint64_t Averaged(uint64_t sum) { return (sum + 0x0080008000800080) >> 8 & 0x00FF00FF00FF00FF; }
Pixel Packed(uint64_t spread) { return static_cast<Pixel>(spread | spread >> 24); }

/// Averages over the area of each new pixel.
void Shrink(const Bitmap& image, PixelBox source, Vec2 size, Bitmap& result) {
    const auto columns = Footprints(0, source.Width(), size.x, result.Width());
    const auto rows = Footprints(source.top, source.bottom, size.y, result.Height());
    std::vector<uint64_t> sums(source.Width());
    for (int y = 0; y < result.Height(); ++y) {
        std::ranges::fill(sums, 0);
        for (int row = rows[y].first; const uint32_t weight : rows[y].weights) {
            const Pixel* pixel = image.Row(row++) + source.left;
            for (uint64_t& sum : sums) sum += Spread(*pixel++) * weight;
        }
        for (Pixel* pixel = result.Row(y); const Footprint& column : columns) {
            uint64_t total = 0;
            for (int x = column.first; const uint32_t weight : column.weights) total += Averaged(sums[x++]) * weight;
            *pixel++ = Packed(Averaged(total));
        }
    }
}

void Enlarge(const Bitmap& image, PixelBox source, Vec2 size, Bitmap& result) {
    const Vec2 step = source.Size() / size;
    const Vec2 corner = source.Min() + source.Size() * Vec2(size.x < 0, size.y < 0);
    std::vector<Pixel> row(result.Width() + Spans::GROUP);
    for (int y = 0; y < result.Height(); ++y) {
        Spans::Sample(row.data(), result.Width(), {&image, source}, corner + step * (Vec2(0, y) + 0.5f), {step.x, 0});
        std::copy_n(row.data(), result.Width(), result.Row(y));
    }
}

}  // namespace

Stamp::Stamp(const Bitmap& image, PixelBox source, Vec2 size)
    : pixels(static_cast<int>(std::abs(size.x)) + 1, static_cast<int>(std::abs(size.y)) + 1) {
    const bool isSmaller = std::abs(size.x) < source.Size().x || std::abs(size.y) < source.Size().y;
    (isSmaller ? Shrink : Enlarge)(image, source, size, pixels);
    for (int y = 0; y < pixels.Height(); ++y) FindRuns(y);
}

void Stamp::Print(const PixelRows& target, int left, int top, PixelBox clip, const Spans::Shade& shade) const {
    const PixelBox part =
        PixelBox{clip.left - left, clip.top - top, clip.right - left, clip.bottom - top}.Within(pixels.Box());
    const bool isPlain = shade.IsPlain();
    for (int y = part.top; y < part.bottom; ++y) {
        for (size_t i = rowStarts[y]; i < rowStarts[y + 1]; ++i) {
            const int from = std::max(runs[i].from, part.left);
            const int count = std::min(runs[i].to, part.right) - from;
            if (count <= 0) continue;
            Pixel* place = target.Row(top + y) + (left + from);
            if (runs[i].isOpaque && isPlain) {
                std::copy_n(pixels.Row(y) + from, count, place);
            } else {
                Spans::Blend(place, pixels.Row(y) + from, count, shade);
            }
        }
    }
}

void Stamp::FindRuns(int y) {
    const auto append = [this](Run run) {
        const bool joins =
            runs.size() > rowStarts.back() && runs.back().to == run.from && runs.back().isOpaque == run.isOpaque;
        joins ? void(runs.back().to = run.to) : runs.push_back(run);
    };
    const Pixel* row = pixels.Row(y);
    for (int from = 0; from < pixels.Width(); from += Spans::GROUP) {
        const int to = std::min(from + Spans::GROUP, pixels.Width());
        Pixel inAny = 0, inAll = ALPHA_BITS;
        for (int x = from; x < to; ++x) {
            inAny |= row[x];
            inAll &= row[x];
        }
        const bool isSolid = inAll == ALPHA_BITS;
        isOpaque &= isSolid;
        if (!isSolid && runs.size() > rowStarts.back() && runs.back().isOpaque &&
            runs.back().to - runs.back().from < MIN_OPAQUE_RUN) {
            const Run brief = runs.back();
            runs.pop_back();
            append({brief.from, brief.to, false});
        }
        if (inAny != 0) append({from, to, isSolid});
    }
    rowStarts.push_back(runs.size());
}

}  // namespace Varnel
