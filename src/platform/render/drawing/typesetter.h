#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/service.h"
#include "platform/render/drawing/rasterizer.h"
#include "platform/render/text.h"

namespace Varnel {

class Font;

/// Measures text, and draws it from pictures of whole lines that are made at the size they are shown at.
class Typesetter : public Service<Typesetter> {
public:
    Typesetter();
    ~Typesetter();

    Vec2 Measure(std::string_view text, const TextStyle& style);
    /// `area` has y upward and the units of the style's size. The brush's colour tints the style's.
    void Draw(Rasterizer& raster, Brush brush, std::string_view text, const TextStyle& style, Rect area,
              const PlaneMap& toTarget);
    /// Call once a picture: forgets the lines that have not been drawn for a while.
    void Age();
    /// Reads both fonts, which are otherwise read when first used, and kept from then on.
    void OpenFonts() {
        FontFor(false);
        FontFor(true);
    }

private:
    struct LineKey {
        std::string text;
        bool isBold;
        int quarterPixels;
        int outlinePixels;

        auto operator<=>(const LineKey&) const = default;
    };
    struct Line {
        Image image;
        int idlePictures = 0;
    };

    Font& FontFor(bool isBold);
    Image& LineImage(const LineKey& key);

    std::array<std::unique_ptr<Font>, 2> fonts;
    std::map<LineKey, Line> lines;
};

}  // namespace Varnel
