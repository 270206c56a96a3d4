#pragma once

#include <array>
#include <variant>

#include <glm/mat2x4.hpp>

#include "platform/render/software/stamp.h"

/// Drawing calls with every choice made and every lookup done, so that what is left, painting their rows, reads
/// nothing that may change and can be shared out among threads by rows.
namespace Varnel::Strokes {

/// The first pixel whose middle lies at or past `edge`, kept within `min` and `max`.
inline int PixelAt(float edge, int min, int max) {
    if (!(edge > static_cast<float>(min))) return min;
    return edge < static_cast<float>(max) ? static_cast<int>(std::ceil(edge - 0.5f)) : max;
}

/// Where the pixels of a shape come from.
struct Feed {
    /// Without a bitmap it is plain white.
    Spans::Source source;
    PlaneMap fromTarget;

    /// Fills `row` for the target's pixels from (x, y) on.
    void Fetch(Pixel* row, int x, int y, int count) const;
};

/// One colour over a box.
struct Fill {
    PixelBox box;
    Pixel color = 0;
};

/// A stamp with its top left corner at (`left`, `top`), inside `box`.
struct Print {
    const Stamp* stamp = nullptr;
    int left = 0;
    int top = 0;
    PixelBox box;
    Spans::Shade shade;
};

/// An upright box, each row read through the feed.
struct Upright {
    Feed feed;
    PixelBox box;
    Spans::Shade shade;
};

/// A turned or slanted patch, the unit square of `toSquare` inside `box`.
struct Turned {
    Feed feed;
    PlaneMap toSquare;
    PixelBox box;
    Spans::Shade shade;
    /// Its pixels are opaque and plain, and so replace those that it covers.
    bool isOpaque = false;
};

struct Triangle {
    Feed feed;
    /// From the top down.
    std::array<Vec2, 3> corners;
    PixelBox clip;
    Spans::Shade shade;
    /// Premultiplied colours at the first corner, and their change towards the second and the third; used only where
    /// the corners' colours differ.
    bool isOneColor = true;
    glm::vec4 first{0};
    glm::mat2x4 colorChange{0};
    PlaneMap toWeights;
};

using Shape = std::variant<Fill, Print, Upright, Turned, Triangle>;

/// The rows that a shape may touch, from `top` to `bottom`, not included.
struct Rows {
    int top = 0;
    int bottom = 0;

    bool IsEmpty() const { return bottom <= top; }
};

/// Where the shape sets every pixel to what does not depend on what was there: what it covers there is lost. Empty
/// for all but a fill, a plain print of an opaque stamp and an opaque turned patch that covers all of its box.
PixelBox HiddenBy(const Fill& shape);
PixelBox HiddenBy(const Print& shape);
PixelBox HiddenBy(const Turned& shape);
template <class Kind>
PixelBox HiddenBy(const Kind&) {
    return {};
}

Rows RowsOf(const Fill& shape);
Rows RowsOf(const Print& shape);
Rows RowsOf(const Upright& shape);
Rows RowsOf(const Turned& shape);
Rows RowsOf(const Triangle& shape);

/// About what painting the shape costs, in pixels blended: known from its kind and size alone, so that the game's
/// thread can tell from what a picture holds how many threads it is worth.
double WorkOf(const Fill& shape);
double WorkOf(const Print& shape);
double WorkOf(const Upright& shape);
double WorkOf(const Turned& shape);
double WorkOf(const Triangle& shape);

/// Whether the shape reads from these pixels.
bool Reads(const Shape& shape, const Pixel* pixels);

/// Paints those of the shape's rows that are among `rows`. `row` has room for the target's width and a group more.
void Paint(const Fill& shape, const PixelRows& target, Rows rows, Pixel* row);
void Paint(const Print& shape, const PixelRows& target, Rows rows, Pixel* row);
void Paint(const Upright& shape, const PixelRows& target, Rows rows, Pixel* row);
void Paint(const Turned& shape, const PixelRows& target, Rows rows, Pixel* row);
void Paint(const Triangle& shape, const PixelRows& target, Rows rows, Pixel* row);
void Paint(const Shape& shape, const PixelRows& target, Rows rows, Pixel* row);

}  // namespace Varnel::Strokes
