#pragma once

#include <vector>

#include "platform/render/software/spans.h"

namespace Varnel {

/// A part of an image, scaled and mirrored ahead of time, that knows where it is clear and where opaque.
class Stamp {
public:
    /// A negative size mirrors. The stamp is the next whole number of pixels larger, and repeats its edge there.
    Stamp(const Bitmap& image, PixelBox source, Vec2 size);

    const Bitmap& Pixels() const { return pixels; }
    bool IsOpaque() const { return isOpaque; }
    /// With its top left corner at (`left`, `top`), inside `clip`.
    void Print(const PixelRows& target, int left, int top, PixelBox clip, const Spans::Shade& shade) const;

private:
    /// Neighbouring pixels of a row that have something to show.
    struct Run {
        int from;
        int to;
        bool isOpaque;
    };

    void FindRuns(int y);

    Bitmap pixels;
    std::vector<Run> runs;
    /// For each row, and one past the last, the index of its first run.
    std::vector<size_t> rowStarts{0};
    bool isOpaque = true;
};

}  // namespace Varnel
