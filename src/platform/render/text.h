#pragma once

#include <string>
#include <string_view>

#include "platform/render/renderer.h"

namespace Varnel {

VARNEL_ENUM(TextAlign, left, center, right);
VARNEL_ENUM(TextVerticalAlign, top, middle, bottom);

struct TextStyle {
    static void Describe(Type<TextStyle>& type);

    /// The height of the letters: canvas pixels in the interface, hundredths of a unit in the world.
    float size = 36;
    bool bold = false;
    Color color;
    /// The width of a dark edge around the letters, in the units of `size`.
    float outline = 0;
    TextAlign align = TextAlign::center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::middle;
};

/// The room that UTF-8 text takes when it breaks only at its own line feeds, in the units of the style's size.
Vec2 MeasureText(std::string_view text, const TextStyle& style);

/// Text in the world, aligned on its object.
class TextMesh : public Renderer {
public:
    static void Describe(Type<TextMesh>& type);

    std::string text;
    TextStyle style;

private:
    Rect Bounds() const override;
    void Draw(Rasterizer& raster, const Affine& view) const override;
};

}  // namespace Varnel
