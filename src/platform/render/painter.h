#pragma once

#include <string_view>

#include "platform/render/sprite.h"
#include "platform/render/text.h"

namespace Varnel {

/// Draws over the cameras' pictures. Each call takes a rectangle in a space with y upward in which a unit is one
/// pixel of the art, and the map from that space to the screen (pixels from the top left).
class Painter {
public:
    /// No sprite gives a plain rectangle.
    virtual void DrawSprite(const Sprite& sprite, SpriteFill fill, Rect area, Color color, const Affine& toScreen) = 0;
    /// Aligns the text in `area` as its style says. It breaks only at its own line feeds.
    virtual void DrawText(std::string_view text, const TextStyle& style, Rect area, const Affine& toScreen) = 0;
    /// Limits drawing to a rectangle of the screen, inside the limits already set, until the matching PopClip.
    virtual void PushClip(Rect screenArea) = 0;
    virtual void PopClip() = 0;

protected:
    ~Painter() = default;
};

}  // namespace Varnel
