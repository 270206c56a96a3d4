#pragma once

#include <span>

#include "platform/render/drawing/image.h"
#include "platform/render/drawing/plane_map.h"

namespace Varnel {

/// What a shape is filled with.
struct Brush {
    /// None for plain colour.
    Image* image = nullptr;
    /// Nothing outside this part of the image shows, not even through filtering.
    PixelBox source;
    Color color;
    /// How far the result is washed out to white, 0 to 1.
    float flash = 0;
    bool isAdditive = false;
    /// Promises that every pixel of the source is opaque, or as nearly as drawing over an opaque picture leaves it (an
    /// alpha of 254), which blending lays down unchanged: where the brush is plain it hides all it covers.
    bool isOpaque = false;

    Brush With(Image* picture) const { return With(picture, picture ? picture->Box() : PixelBox{}); }
    Brush With(Image* picture, PixelBox part) const { return {picture, part, color, flash, isAdditive}; }
};

/// How an upright patch may be moved onto whole pixels.
enum class Snap {
    /// Keeps its size wherever it is, so that it does not shimmer as it moves.
    whole,
    /// Each edge by itself, so that neighbours neither part nor overlap.
    edges,
    /// Not at all: it is small and changes in every frame.
    never,
};

/// A brush's source laid on a rectangle, of which all or a part is drawn.
struct Patch {
    /// Where the source's top left corner lies, and the way from there to its bottom right.
    Vec2 corner{0};
    Vec2 span{1};
    /// Opposite corners of the part to draw.
    Vec2 from = corner;
    Vec2 to = corner + span;
    Snap snap = Snap::whole;
};

struct Vertex {
    Vec2 position{0};
    /// In pixels from the image's top left.
    Vec2 texel{0};
    Color color;
};

/// All that the engine asks of a way to draw. Positions are pixels from the top left of the target.
class Rasterizer {
public:
    virtual ~Rasterizer() = default;

    /// None is the screen. The clip becomes the whole target.
    virtual void SetTarget(Image* target) = 0;
    virtual void SetClip(PixelBox box) = 0;
    virtual PixelBox Clip() const = 0;

    /// Replaces all inside the clip.
    virtual void Clear(Color color) = 0;
    virtual void DrawPatch(const Brush& brush, const Patch& patch, const PlaneMap& toTarget) = 0;
    /// Three vertices each.
    virtual void DrawTriangles(const Brush& brush, std::span<const Vertex> vertices) = 0;
    /// True when a turned patch costs much more than an upright one.
    virtual bool DrawsTurnedPatchesSlowly() const { return false; }
    /// Returns once all that was drawn is in its target, and what it was drawn from may change.
    virtual void Finish() {}
};

}  // namespace Varnel
