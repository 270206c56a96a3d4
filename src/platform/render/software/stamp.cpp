/*
 * Scales a part of an image into a bitmap of its own and prints it onto a target, skipping clear
 * stretches and copying long opaque ones. The constructor averages areas if either side shrinks
 * and otherwise filters through Spans::Lines, in shares of rows that do not depend on each other.
 * FindRuns then notes where each row has something to show, and the lists of the shares are joined
 * in order into `runs` and `rowStarts`, by which Print finds its way.
 */
#include "platform/render/software/stamp.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/render/software/band_workers.h"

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
    // At least one source pixel wide, so that a side that grows while the other shrinks is mixed
    // from neighbouring pixels.
    const float width = Clamp(length / std::abs(size), 1.0f, length);
    std::vector<Footprint> footprints(count);
    for (int i = 0; i < count; ++i) {
        // With a negative size this runs from `length` downwards, which mirrors.
        const float middle = (static_cast<float>(i) + 0.5f) * length / size + (size < 0 ? length : 0);
        // Held inside the source, so that a new pixel past the asked size repeats the edge.
        const float start = Clamp(middle - width / 2, 0.0f, length - width);
        footprints[i].first = sourceFrom + static_cast<int>(start);
        int covered = 0;
        // Each weight is the rounded coverage up to a pixel's far edge less what was given out
        // before, so rounding cannot make the sum miss 256. For 10 pixels shrunk to 4, the width
        // is 2.5 and the first footprint reaches 102, 205 and 256, which gives the weights 102,
        // 103 and 51.
        for (float edge = std::floor(start) + 1; covered < 256; ++edge) {
            const int reach = edge >= length ? 256 : std::min(RoundToInt((edge - start) / width * 256), 256);
            footprints[i].weights.push_back(reach - std::exchange(covered, reach));
        }
    }
    return footprints;
}

/// Each channel in 16 bits of its own, so that one multiplication weighs them all.
uint64_t Spread(Pixel pixel) { return (pixel & 0x00FF00FF) | static_cast<uint64_t>(pixel & 0xFF00FF00) << 24; }
// Adds a half to round to the nearest. The largest sum, 255 * 256 + 128 = 65408, does not carry
// into the next channel.
uint64_t Averaged(uint64_t sum) { return (sum + 0x0080008000800080) >> 8 & 0x00FF00FF00FF00FF; }
Pixel Packed(uint64_t spread) { return static_cast<Pixel>(spread | spread >> 24); }

/// Rows in a share of a stamp that is made by several threads at the least.
constexpr int MIN_SHARE_ROWS = 16;
/// Shares for each thread, so that a thread that is done early can take on more.
constexpr int SHARES_PER_THREAD = 4;
/// What making a pixel costs beside painting a blended one: it is filtered, and looked through for runs.
constexpr double MAKING_WORK = 6;

/// Averages over the area of each new pixel.
class Shrinking {
public:
    // Columns count from 0, since they index `sums`, whose first element stands for `source.left`.
    // Rows are those of the whole image.
    Shrinking(const Bitmap& from, PixelBox part, Vec2 size, const Bitmap& result)
        : image(&from),
          source(part),
          columns(Footprints(0, part.Width(), size.x, result.Width())),
          rows(Footprints(part.top, part.bottom, size.y, result.Height())) {}

    void operator()(Bitmap& result, int top, int bottom) const {
        // Local to the call, so that several threads can make different rows at once.
        std::vector<uint64_t> sums(source.Width());
        for (int y = top; y < bottom; ++y) {
            std::ranges::fill(sums, 0);
            for (int row = rows[y].first; const uint32_t weight : rows[y].weights) {
                const Pixel* pixel = image->Row(row++) + source.left;
                for (uint64_t& sum : sums) sum += Spread(*pixel++) * weight;
            }
            for (Pixel* pixel = result.Row(y); const Footprint& column : columns) {
                uint64_t total = 0;
                for (int x = column.first; const uint32_t weight : column.weights)
                    total += Averaged(sums[x++]) * weight;
                *pixel++ = Packed(Averaged(total));
            }
        }
    }

private:
    const Bitmap* image;
    PixelBox source;
    std::vector<Footprint> columns;
    std::vector<Footprint> rows;
};

void Enlarge(const Bitmap& image, PixelBox source, Vec2 size, Bitmap& result, int top, int bottom) {
    const Vec2 step = source.Size() / size;
    // A mirrored side starts at the far edge and steps backwards. Four pixels from 0 at a width of
    // -8 start at 4 with a step of -0.5, so the first is read at 3.75.
    const Vec2 corner = source.Min() + source.Size() * Vec2(size.x < 0, size.y < 0);
    std::vector<Pixel> row(result.Width() + Spans::GROUP);
    const auto along = [&](int y) { return corner + step * (Vec2(0, y) + 0.5f); };
    Spans::Lines lines({&image, source}, result.Width(), along(top).x, step.x);
    for (int y = top; y < bottom; ++y) {
        lines.Fetch(row.data(), along(y).y);
        std::copy_n(row.data(), result.Width(), result.Row(y));
    }
}

}  // namespace

Stamp::Stamp(const Bitmap& image, PixelBox source, Vec2 size, BandWorkers* workers)
    : pixels(static_cast<int>(std::abs(size.x)) + 1, static_cast<int>(std::abs(size.y)) + 1) {
    const bool isSmaller = std::abs(size.x) < source.Size().x || std::abs(size.y) < source.Size().y;
    std::optional<Shrinking> shrinking;
    if (isSmaller) shrinking.emplace(image, source, size, pixels);
    // A large one, as a backdrop in a zoom, is shared out among threads, which give the same pixels as one.
    const int height = pixels.Height();
    const int threads = workers ? workers->ThreadsFor(MAKING_WORK * pixels.Width() * height) : 1;
    // A height of 1000 on 4 threads gives 1000 / 16 + 1 = 63 rows to a share, and 16 shares.
    // Without the 1, a remainder would make one share more.
    const int shareRows = threads == 1 ? height : std::max(MIN_SHARE_ROWS, height / (threads * SHARES_PER_THREAD) + 1);
    struct Found {
        std::vector<Run> runs;
        /// For each row, the number of runs in this share up to its end.
        std::vector<size_t> rowEnds;
        bool isOpaque = true;
    };
    // Sized before any share is made, so that each writes to its own element and its own rows and
    // needs no lock.
    std::vector<Found> found((height + shareRows - 1) / shareRows);
    const auto make = [&](int share, int) {
        const int top = share * shareRows, bottom = std::min(top + shareRows, height);
        if (shrinking) {
            (*shrinking)(pixels, top, bottom);
        } else {
            Enlarge(image, source, size, pixels, top, bottom);
        }
        Found& part = found[share];
        for (int y = top; y < bottom; ++y) {
            FindRuns(pixels.Row(y), pixels.Width(), part.runs, part.isOpaque);
            part.rowEnds.push_back(part.runs.size());
        }
    };
    const int shares = static_cast<int>(found.size());
    if (workers) {
        workers->Run(shares, threads, make);
    } else {
        for (int share = 0; share < shares; ++share) make(share, 0);
    }
    // Needs every share finished, and goes in the order of the rows. Row ends count from the start
    // of their share, so `before` turns them into places in `runs`.
    for (const Found& part : found) {
        const size_t before = runs.size();
        runs.insert(runs.end(), part.runs.begin(), part.runs.end());
        for (const size_t end : part.rowEnds) rowStarts.push_back(before + end);
        isOpaque = isOpaque && part.isOpaque;
    }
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

void Stamp::FindRuns(const Pixel* row, int width, std::vector<Run>& runs, bool& isOpaque) {
    const size_t rowStart = runs.size();
    const auto append = [&runs, rowStart](Run run) {
        // A run must not join one of an earlier row, although their places may match: that row's
        // last run may end at 8 where this row's first begins.
        const bool joins = runs.size() > rowStart && runs.back().to == run.from && runs.back().isOpaque == run.isOpaque;
        joins ? void(runs.back().to = run.to) : runs.push_back(run);
    };
    for (int from = 0; from < width; from += Spans::GROUP) {
        const int to = std::min(from + Spans::GROUP, width);
        // `inAll` starts with the alpha bits alone, so colours do not affect it and it stays whole
        // only if each pixel is opaque.
        Pixel inAny = 0, inAll = ALPHA_BITS;
        for (int x = from; x < to; ++x) {
            inAny |= row[x];
            inAll &= row[x];
        }
        const bool isSolid = inAll == ALPHA_BITS;
        isOpaque = isOpaque && isSolid;
        // An opaque run that ends too short becomes a blended one, so that it can join its
        // neighbours. Where 8 mixed, 8 opaque and 8 mixed pixels follow each other, one run from 0
        // to 24 is left.
        if (!isSolid && runs.size() > rowStart && runs.back().isOpaque &&
            runs.back().to - runs.back().from < MIN_OPAQUE_RUN) {
            const Run brief = runs.back();
            runs.pop_back();
            append({brief.from, brief.to, false});
        }
        // Colour counts as well as alpha here, since a pixel with no alpha can still add light.
        if (inAny != 0) append({from, to, isSolid});
    }
}

}  // namespace Varnel
