#pragma once

#include <array>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/render/drawing/rasterizer.h"

/// The inner loops of drawing on the processor. Each works along one row, several pixels at a time.
namespace Varnel::Spans {

/// Tint and Lines work in whole groups, so their rows need room for the last one.
inline constexpr int GROUP = 8;

/// What is done to a source pixel on its way to the target. Weights run from 0 to 256.
struct Shade {
    static Shade Of(const Brush& brush);

    bool operator==(const Shade&) const = default;
    bool IsPlain() const { return *this == Shade{}; }

    uint32_t red = 256, green = 256, blue = 256, alpha = 256;
    uint32_t flash = 0;
    bool isAdditive = false;
};

/// A part of a bitmap whose edge pixels go on for ever.
struct Source {
    const Bitmap* bitmap = nullptr;
    PixelBox box;
    bool isFiltered = true;
};

void Blend(Pixel* target, const Pixel* source, int count, const Shade& shade);
/// Reads along a line, given in pixels from the bitmap's top left corner. It writes the `count` pixels only.
void Sample(Pixel* row, int count, const Source& source, Vec2 start, Vec2 step);
/// Reads lines that run straight across a source, as those of an upright patch, from the top down. Each row of the
/// source is filtered across once and kept, since the lines of an enlarged patch share their rows; the pixels are
/// those that Sample gives.
class Lines {
public:
    /// Each of `count` pixels, from `x` on by `step`, in pixels from the bitmap's left edge.
    Lines(const Source& source, int count, float x, float step);

    /// The line at the height `y`.
    void Fetch(Pixel* row, float y);

private:
    /// The row of the source filtered across, from the slot that holds it or that is not kept for `kept`.
    const Pixel* Across(int sourceRow, int kept);

    Source source;
    int count;
    float x;
    float step;
    std::array<std::vector<Pixel>, 2> rows;
    std::array<int, 2> held{-1, -1};
};

/// Multiplies by a changing colour: premultiplied red, green, blue and alpha.
void Tint(Pixel* row, int count, glm::vec4 start, glm::vec4 step);

}  // namespace Varnel::Spans
