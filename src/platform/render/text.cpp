/*
 * Leaves measuring and drawing of text to the typesetter, and gives text in the world a rough box
 * for culling.
 */
#include "platform/render/text.h"

#include <algorithm>

#include "platform/render/drawing/typesetter.h"

namespace Varnel {

VARNEL_REGISTER(TextMesh);

void TextStyle::Describe(Type<TextStyle>& type) {
    type.Setting("size", &TextStyle::size)
        .Setting("bold", &TextStyle::bold)
        .Setting("color", &TextStyle::color)
        .Setting("outline", &TextStyle::outline)
        .Setting("align", &TextStyle::align)
        .Setting("verticalAlign", &TextStyle::verticalAlign);
}

Vec2 MeasureText(std::string_view text, const TextStyle& style) { return Typesetter::Current().Measure(text, style); }

void TextMesh::Describe(Type<TextMesh>& type) {
    type.Base<Renderer>().Setting("text", &TextMesh::text).Setting("style", &TextMesh::style);
}

Rect TextMesh::Bounds() const {
    // Generous, since measuring every text in the level would cost more than it saves.
    const Vec2 letters(text.size(), 2 * (std::ranges::count(text, '\n') + 1));
    // Counts bytes, each as wide as the letters are high, and doubles the width because text
    // aligned left or right lies wholly to one side of the object. At size 36, "Hello" gets 3.6
    // units, 1.8 to each side.
    return PlaneMap::Of(Object().ToWorld()).Bounds(Rect::Around({0, 0}, 2 * style.size / PIXELS_PER_UNIT * letters));
}

void TextMesh::Draw(Rasterizer& raster, const Affine& view) const {
    const Affine toObject{glm::mat3(1 / PIXELS_PER_UNIT)};
    Typesetter::Current().Draw(raster, MaterialBrush(), text, style, {},
                               PlaneMap::Of(view * Object().DrawnToWorld() * toObject));
}

}  // namespace Varnel
