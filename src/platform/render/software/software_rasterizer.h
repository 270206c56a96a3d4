#pragma once

#include <vector>

#include "platform/render/software/stamp_cache.h"

namespace Varnel {

/// Draws on the processor. What is upright and of a steady size is copied from a stamp; the rest is filtered
/// pixel by pixel.
class SoftwareRasterizer final : public Rasterizer {
public:
    explicit SoftwareRasterizer(bool isForOnePicture = false) : stamps(isForOnePicture) {}

    /// Starts a picture on these pixels, which must last until it is done.
    void Begin(PixelRows screenPixels);

    void SetTarget(Image* image) override;
    void SetClip(PixelBox box) override { clip = box.Within(target.Box()); }
    PixelBox Clip() const override { return clip; }
    void Clear(Color color) override;
    void DrawPatch(const Brush& brush, const Patch& patch, const PlaneMap& toTarget) override;
    void DrawTriangles(const Brush& brush, std::span<const Vertex> vertices) override;
    bool DrawsTurnedPatchesSlowly() const override { return true; }

private:
    /// Where the pixels of a shape come from.
    struct Feed {
        /// Without a bitmap it is plain white.
        Spans::Source source;
        PlaneMap fromTarget;
    };

    void DrawUpright(const Brush& brush, const Patch& patch, const PlaneMap& toTarget);
    void DrawTurned(const Brush& brush, const Patch& patch, const PlaneMap& toTarget);
    void DrawTriangle(Brush brush, const Vertex& a, const Vertex& b, const Vertex& c);
    /// `placement` maps the unit square, as the brush's source, to the target.
    Feed FeedFor(const Brush& brush, const PlaneMap& placement);
    /// Fills `row` for the target's pixels from (x, y) on.
    void Fetch(const Feed& feed, int x, int y, int count);

    StampCache stamps;
    PixelRows screen;
    PixelRows target;
    PixelBox clip;
    std::vector<Pixel> row;
};

}  // namespace Varnel
