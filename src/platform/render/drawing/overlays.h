#pragma once

#include <vector>

#include "platform/render/drawing/rasterizer.h"
#include "platform/render/painter.h"

namespace Varnel {

class ScreenPainter final : public Painter {
public:
    explicit ScreenPainter(Rasterizer& rasterizer) : raster(rasterizer) {}

    void DrawSprite(const Sprite& sprite, SpriteFill fill, Rect area, Color color, const Affine& toScreen) override;
    void DrawText(std::string_view text, const TextStyle& style, Rect area, const Affine& toScreen) override;
    void PushClip(Rect screenArea) override;
    void PopClip() override;

private:
    Rasterizer& raster;
    std::vector<PixelBox> outerClips;
};

/// Has every component on an active object draw its outline, as the main camera sees it.
void DrawOutlines(Rasterizer& raster);

}  // namespace Varnel
