#pragma once

#include <vector>

#include "platform/render/software/band_workers.h"
#include "platform/render/software/stamp_cache.h"
#include "platform/render/software/strokes.h"

namespace Varnel {

/// Draws on the processor. What is upright and of a steady size is copied from a stamp; the rest is filtered
/// pixel by pixel. With workers, each call is only made ready, and the rows of what is ready are shared out among
/// as many of them as its work is worth when the target changes and at the end of the picture; the picture is the
/// same with any number of threads.
class SoftwareRasterizer final : public Rasterizer {
public:
    /// Without workers, or with only the caller's thread, each call paints at once.
    explicit SoftwareRasterizer(BandWorkers* workers = nullptr, bool isForOnePicture = false);

    /// Starts a picture on these pixels, which must last until it is finished.
    void Begin(PixelRows screenPixels);

    void SetTarget(Image* image) override;
    void SetClip(PixelBox box) override { clip = box.Within(target.Box()); }
    PixelBox Clip() const override { return clip; }
    void Clear(Color color) override;
    void DrawPatch(const Brush& brush, const Patch& patch, const PlaneMap& toTarget) override;
    void DrawTriangles(const Brush& brush, std::span<const Vertex> vertices) override;
    bool DrawsTurnedPatchesSlowly() const override { return true; }
    void Finish() override;

private:
    void DrawUpright(const Brush& brush, const Patch& patch, const PlaneMap& toTarget);
    void DrawTurned(const Brush& brush, const Patch& patch, const PlaneMap& toTarget);
    void DrawTriangle(Brush brush, const Vertex& a, const Vertex& b, const Vertex& c);
    /// `placement` maps the unit square, as the brush's source, to the target.
    Strokes::Feed FeedFor(const Brush& brush, const PlaneMap& placement);
    /// Paints it now, or keeps it for the workers.
    template <class Kind>
    void Add(const Kind& shape);

    StampCache stamps;
    BandWorkers* workers;
    PixelRows screen;
    PixelRows target;
    PixelBox clip;
    /// The rows of a shape that waits, and where it hides what is under it.
    struct Reach {
        Strokes::Rows rows;
        PixelBox hidden;
    };
    /// What waits to be painted on a target.
    struct Queue {
        PixelRows target;
        std::vector<Strokes::Shape> shapes;
        std::vector<Reach> reaches;
        Strokes::Rows span;
        /// What painting it costs, which tells how many threads share it out.
        double work = 0;

        void Empty() {
            shapes.clear();
            reaches.clear();
            work = 0;
        }
    };

    static bool Reads(const Queue& queue, const Pixel* pixels);
    /// Shares out what waits in the queue, and empties it.
    void Paint(Queue& queue);

    /// On the target.
    Queue waiting;
    /// On the screen, while another target is drawn.
    Queue held;
    /// A row for each thread to fetch into.
    std::vector<std::vector<Pixel>> rows;
};

}  // namespace Varnel
