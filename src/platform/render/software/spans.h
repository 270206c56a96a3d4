#pragma once

#include <glm/vec4.hpp>

#include "platform/render/drawing/rasterizer.h"

/// The inner loops of drawing on the processor. Each works along one row, several pixels at a time.
namespace Varnel::Spans {

/// Sample and Tint work in whole groups, so their rows need room for the last one.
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
/// Reads along a line, given in pixels from the bitmap's top left corner.
void Sample(Pixel* row, int count, const Source& source, Vec2 start, Vec2 step);
/// Multiplies by a changing colour: premultiplied red, green, blue and alpha.
void Tint(Pixel* row, int count, glm::vec4 start, glm::vec4 step);

}  // namespace Varnel::Spans
