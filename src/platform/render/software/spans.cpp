/*
 * Blends, filters and tints rows of 32-bit pixels with premultiplied colours, eight at a time in
 * 32-byte vectors. Callers fill a scratch row through Sample or Lines::Fetch, may multiply it by a
 * changing colour with Tint, and lay it over the target with Blend under a Shade. Positions and
 * weights are whole numbers in 256ths, which keeps channel sums within 16 bits. Blend and Sample
 * write just the pixels asked for, while Lines and Tint need spare room past the end.
 */
#include "platform/render/software/spans.h"

#include <algorithm>
#include <cstring>

// The helpers are always inlined, so no vector ever crosses a call between code for different processors.
#pragma GCC diagnostic ignored "-Wpsabi"
#define VARNEL_INLINE [[gnu::always_inline]] inline
#define VARNEL_INLINE_LAMBDA __attribute__((always_inline))

// Compiles a function twice, and lets the loader pick the copy that suits the processor. The thread sanitizer cannot
// follow the loader's pick, which runs before it is ready.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
#define VARNEL_WIDE [[gnu::target_clones("avx2", "default")]]
#else
#define VARNEL_WIDE
#endif

namespace Varnel::Spans {

namespace {

using Group [[gnu::vector_size(32)]] = uint32_t;
using Ints [[gnu::vector_size(32)]] = int32_t;
using Floats [[gnu::vector_size(32)]] = float;
using Words [[gnu::vector_size(32)]] = uint16_t;
using Bytes [[gnu::vector_size(32)]] = uint8_t;
using Pairs [[gnu::vector_size(32)]] = uint64_t;

constexpr Floats LANES{0, 1, 2, 3, 4, 5, 6, 7};
constexpr uint32_t FULL = 256;

// A pixel is worked on as two pairs of 16-bit channels: blue with red, and green with alpha.

VARNEL_INLINE Words BlueRed(const Group& pixels) { return Words(pixels) & 0xFF; }
VARNEL_INLINE Words GreenAlpha(const Group& pixels) { return Words(pixels) >> 8; }
VARNEL_INLINE Words Paired(const Group& low, const Group& high) { return Words(low | high << 16); }
/// From channels that are 256 times too large.
VARNEL_INLINE Group Joined(const Words& blueRed, const Words& greenAlpha) {
    return Group(blueRed >> 8 | (greenAlpha & 0xFF00));
}

VARNEL_INLINE Group Weighted(const Group& pixels, const Words& blueRed, const Words& greenAlpha) {
    return Joined(BlueRed(pixels) * blueRed, GreenAlpha(pixels) * greenAlpha);
}

VARNEL_INLINE Group Mixed(const Group& from, const Group& to, const Words& share) {
    // The shares add up to 256, so a channel's sum is at most 255 * 256 = 65280. A share of 128
    // between 200 and 100 gives 38400 >> 8 = 150.
    const Words rest = FULL - share;
    return Joined(BlueRed(from) * rest + BlueRed(to) * share, GreenAlpha(from) * rest + GreenAlpha(to) * share);
}

VARNEL_INLINE Group Over(const Group& top, const Group& bottom) {
    // The top bit of alpha is taken off as well, so that 255 leaves 256 - 255 - 1 = 0 of the
    // bottom, while 0 leaves all 256.
    const Group clearness = FULL - (top >> 24) - (top >> 31);
    const Words weight = Paired(clearness, clearness);
    // Whole pixels are added, so a colour above its alpha could carry into the next channel.
    // Premultiplied ones fit: at alpha 127 the bottom gives at most 255 * 129 >> 8 = 128, and 127
    // + 128 = 255.
    return top + Weighted(bottom, weight, weight);
}

VARNEL_INLINE Group Added(const Group& light, const Group& bottom) {
    // What each channel can still take: light of 100 on 200 adds 55, where the byte would
    // otherwise wrap to 44. The light's alpha is masked out, so the target keeps its own.
    const Bytes room = ~Bytes(bottom);
    const Bytes wanted = Bytes(light & ~ALPHA_BITS);
    return Group(Bytes(bottom) + (wanted < room ? wanted : room));
}

VARNEL_INLINE Group Shaded(const Group& pixels, const Group& bottom, const Shade& shade) {
    const Group none{};
    Group top =
        Weighted(pixels, Words(none + (shade.blue | shade.red << 16)), Words(none + (shade.green | shade.alpha << 16)));
    // Alpha copied into all four channels is white at the pixel's own coverage, so a flash leaves
    // clear parts clear. It uses the alpha already weighted above, and so fades with the shade.
    if (shade.flash != 0) top = Mixed(top, (top >> 24) * 0x01010101, Words(none + shade.flash * 0x10001));
    return shade.isAdditive ? Added(top, bottom) : Over(top, bottom);
}

template <bool IS_PLAIN>
VARNEL_INLINE void BlendGroup(Pixel* target, const Pixel* source, const Shade& shade) {
    Group top, bottom;
    std::memcpy(&top, source, sizeof top);
    std::memcpy(&bottom, target, sizeof bottom);
    bottom = IS_PLAIN ? Over(top, bottom) : Shaded(top, bottom, shade);
    std::memcpy(target, &bottom, sizeof bottom);
}

template <bool IS_PLAIN>
VARNEL_INLINE void BlendRow(Pixel* target, const Pixel* source, int count, const Shade shade) {
    for (; count >= GROUP; count -= GROUP, target += GROUP, source += GROUP)
        BlendGroup<IS_PLAIN>(target, source, shade);
    // The rest passes through full-sized buffers, so that nothing past `count` is read or written.
    // Of 19 pixels, 3 come this way.
    if (count <= 0) return;
    Pixel top[GROUP]{}, bottom[GROUP]{};
    std::memcpy(top, source, count * sizeof(Pixel));
    std::memcpy(bottom, target, count * sizeof(Pixel));
    BlendGroup<IS_PLAIN>(bottom, top, shade);
    std::memcpy(target, bottom, count * sizeof(Pixel));
}

/// In 256ths, rounded down. NaN gives `min`.
VARNEL_INLINE Ints Fixed(const Floats& values, float min, float max) {
    // Clamped before the conversion, which has no defined result for a float outside the range of
    // an int. Between 0 and 9, 2.5 becomes 640: pixel 2, and 128 / 256 of the way to pixel 3.
    const Floats low = Floats{} + min, high = Floats{} + max;
    const Floats raised = values > low ? values : low;
    return __builtin_convertvector((raised < high ? raised : high) * float{FULL}, Ints);
}

// Reads a pixel and its right neighbour at once, even where the neighbour gets no share, so that
// one must be readable too.
VARNEL_INLINE uint64_t PairAt(const Pixel* pixel) {
    uint64_t pair;
    std::memcpy(&pair, pixel, sizeof pair);
    return pair;
}

/// The pixel at each offset, mixed with its neighbour to the right.
VARNEL_INLINE Group Across(const Pixel* pixels, const Ints& at, const Words& share) {
    // The pairs are grouped so that the shuffles below move pixels only within each 16-byte half.
    // The first shuffle gives the pixels in order from 0 to 7, the second their neighbours.
    const auto a =
        Group(Pairs{PairAt(pixels + at[0]), PairAt(pixels + at[1]), PairAt(pixels + at[4]), PairAt(pixels + at[5])});
    const auto b =
        Group(Pairs{PairAt(pixels + at[2]), PairAt(pixels + at[3]), PairAt(pixels + at[6]), PairAt(pixels + at[7])});
    return Mixed(__builtin_shufflevector(a, b, 0, 2, 8, 10, 4, 6, 12, 14),
                 __builtin_shufflevector(a, b, 1, 3, 9, 11, 5, 7, 13, 15), share);
}

/// The pixels of a row at each of `count` points along it, each mixed with its neighbour to the right, as Sample mixes
/// them before it mixes the two rows.
VARNEL_WIDE void FilterAcross(Pixel* row, int count, const Source& source, int sourceRow, float x, float step) {
    const Pixel* pixels = source.bitmap->Row(sourceRow);
    const float first = source.box.Min().x;
    // Points beyond the last column repeat it. At this limit the fraction is 0, so the neighbour
    // outside the part has no weight.
    const float last = first + source.box.Size().x - 1.0f;
    const uint32_t fractionBits = source.isFiltered ? FULL - 1 : 0;
    // Counts from pixel middles instead of edges: x = 3.0 becomes 2.5, which takes half of pixel 2
    // and half of pixel 3.
    if (source.isFiltered) x -= 0.5f;
    Floats along = LANES;
    for (int done = 0; done < count; done += GROUP, along += float{GROUP}) {
        const Ints at = Fixed(x + along * step, first, last);
        const Group right = Group(at) & fractionBits;
        const Group mixed = Across(pixels, at >> 8, Paired(right, right));
        std::memcpy(row + done, &mixed, sizeof mixed);
    }
}

VARNEL_WIDE void MixDown(Pixel* row, const Pixel* upper, const Pixel* lower, int count, uint32_t share) {
    const Words shares = Words(Group{} + (share | share << 16));
    for (int done = 0; done < count; done += GROUP) {
        Group up, down;
        std::memcpy(&up, upper + done, sizeof up);
        std::memcpy(&down, lower + done, sizeof down);
        const Group mixed = Mixed(up, down, shares);
        std::memcpy(row + done, &mixed, sizeof mixed);
    }
}

// Rounds to the nearest 256th, so 0.5 gives 128. NaN fails the test and gives 0.
uint32_t Weight(float share) { return share > 0 ? static_cast<uint32_t>(Clamp01(share) * FULL + 0.5f) : 0; }

}  // namespace

Shade Shade::Of(const Brush& brush) {
    const auto [r, g, b, a] = brush.color;
    // The pixels are premultiplied, so colours are weighted by the brush's alpha too. Red 1 at
    // alpha 0.5 gives 128 for both, and no colour weight exceeds that of alpha, which Over depends
    // on.
    const auto channel = [alpha = Clamp01(a)](float value) { return Weight(Clamp01(value) * alpha); };
    return {channel(r), channel(g), channel(b), Weight(a), Weight(brush.flash), brush.isAdditive};
}

VARNEL_WIDE void Blend(Pixel* target, const Pixel* source, int count, const Shade& shade) {
    if (shade.IsPlain()) {
        BlendRow<true>(target, source, count, shade);
    } else {
        BlendRow<false>(target, source, count, shade);
    }
}

VARNEL_WIDE void Sample(Pixel* row, int count, const Source& source, Vec2 start, Vec2 step) {
    const Pixel* pixels = source.bitmap->Row(0);
    const int stride = source.bitmap->Width();
    const Vec2 first = source.box.Min();
    const Vec2 last = first + source.box.Size() - 1.0f;
    const uint32_t fractionBits = source.isFiltered ? FULL - 1 : 0;
    if (source.isFiltered) start -= 0.5f;

    const auto group = [&](const Floats& along) VARNEL_INLINE_LAMBDA {
        const Ints x = Fixed(start.x + along * step.x, first.x, last.x);
        const Ints y = Fixed(start.y + along * step.y, first.y, last.y);
        const Ints at = (y >> 8) * stride + (x >> 8);
        const Group right = Group(x) & fractionBits, down = Group(y) & fractionBits;
        const Words across = Paired(right, right);
        // Across first and then down, as Lines does it; the other order would round differently
        // and the two would no longer agree. The row below is read even where its share is 0.
        return Mixed(Across(pixels, at, across), Across(pixels + stride, at, across), Paired(down, down));
    };
    Floats along = LANES;
    int done = 0;
    for (; done + GROUP <= count; done += GROUP, along += float{GROUP}) {
        const Group mixed = group(along);
        std::memcpy(row + done, &mixed, sizeof mixed);
    }
    // The last pixels, short of a group.
    if (done < count) {
        const Group mixed = group(along);
        std::memcpy(row + done, &mixed, (count - done) * sizeof(Pixel));
    }
}

Lines::Lines(const Source& from, int pixels, float start, float by) : source(from), count(pixels), x(start), step(by) {
    for (std::vector<Pixel>& row : rows) row.resize(count + GROUP);
}

// `row` needs room for `count + GROUP` pixels, since an unmixed line is copied with its spare end.
void Lines::Fetch(Pixel* row, float y) {
    // As Sample finds the rows and their share for a line whose height does not change along it.
    if (source.isFiltered) y -= 0.5f;
    const float first = source.box.Min().y;
    const float last = first + source.box.Size().y - 1.0f;
    const float raised = y > first ? y : first;
    const auto fixed = static_cast<int32_t>((raised < last ? raised : last) * float{FULL});
    const int upper = fixed >> 8;
    const uint32_t share = source.isFiltered ? static_cast<uint32_t>(fixed) & (FULL - 1) : 0;
    // Naming the row below as the one to keep saves it from being overwritten if it is held. Going
    // from rows 3 and 4 to 4 and 5, only 5 is filtered anew.
    const Pixel* above = Across(upper, upper + 1);
    // What has no share of the row below is the row above alone.
    if (share == 0) return void(std::memcpy(row, above, (count + GROUP) * sizeof(Pixel)));
    // Keeping `upper` leaves the memory behind `above` untouched. At the last source row the clamp
    // makes the share 0, so no row below the source is asked for.
    MixDown(row, above, Across(upper + 1, upper), count, share);
}

const Pixel* Lines::Across(int sourceRow, int kept) {
    for (size_t slot = 0; slot < held.size(); ++slot) {
        if (held[slot] == sourceRow) return rows[slot].data();
    }
    const size_t slot = held[0] == kept ? 1 : 0;
    held[slot] = sourceRow;
    FilterAcross(rows[slot].data(), count, source, sourceRow, x, step);
    return rows[slot].data();
}

VARNEL_WIDE void Tint(Pixel* row, int count, glm::vec4 start, glm::vec4 step) {
    Floats along = LANES;
    for (int done = 0; done < count; done += GROUP, along += float{GROUP}) {
        const auto alpha = Group(Fixed(start.a + along * step.a, 0, 1));
        Group colors[3];
        for (int i = 0; i < 3; ++i) {
            const auto color = Group(Fixed(start[i] + along * step[i], 0, 1));
            // Worked out apart, a colour can come out slightly above alpha, and the pixel would no
            // longer be premultiplied as Over needs it.
            colors[i] = color < alpha ? color : alpha;
        }
        Group pixels;
        std::memcpy(&pixels, row + done, sizeof pixels);
        pixels = Weighted(pixels, Paired(colors[2], colors[0]), Paired(colors[1], alpha));
        std::memcpy(row + done, &pixels, sizeof pixels);
    }
}

}  // namespace Varnel::Spans
