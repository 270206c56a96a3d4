#pragma once

#include <vector>

#include "platform/render/software/spans.h"

namespace Varnel {

class BandWorkers;

/// A part of an image, scaled and mirrored ahead of time, that knows where it is clear and where opaque.
class Stamp {
public:
    /// A negative size mirrors. The stamp is the next whole number of pixels larger, and repeats its edge there. A
    /// large one is shared out among the workers, if there are any.
    Stamp(const Bitmap& image, PixelBox source, Vec2 size, BandWorkers* workers = nullptr);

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

    /// Appends those of a row, and clears `isOpaque` where the row has a pixel that is not.
    static void FindRuns(const Pixel* row, int width, std::vector<Run>& runs, bool& isOpaque);

    Bitmap pixels;
    std::vector<Run> runs;
    /// For each row, and one past the last, the index of its first run.
    std::vector<size_t> rowStarts{0};
    bool isOpaque = true;
};

}  // namespace Varnel
