#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/text.h"

namespace Varnel {

inline constexpr float PIXELS_PER_UNIT = 100;

class Image;
class Needs;
struct SpriteRegion;

/// A whole image, as in "crew/body", or a camera's target. It is decoded when it is first drawn.
class Texture {
public:
    /// Raises a DataError for an unknown name.
    static Texture Named(std::string_view name);
    /// An empty picture for a camera to draw into. It is shown with hard pixels, and lasts while a Texture holds it.
    static Texture RenderTarget(std::string name, int width, int height);

    explicit operator bool() const { return image != nullptr; }
    bool operator==(const Texture&) const = default;
    Vec2 PixelSize() const;
    /// For the engine's own drawing.
    Image* Source() const { return image.get(); }

private:
    std::shared_ptr<Image> image;
};

/// A named part of an image, as in "items/coins#spin1", or a whole image; see docs/art.md.
class Sprite {
public:
    /// Raises a DataError for an unknown name.
    static Sprite Named(std::string_view name);

    explicit operator bool() const { return region != nullptr; }
    bool operator==(const Sprite&) const = default;
    Vec2 PixelSize() const;
    /// For the engine's own drawing.
    const SpriteRegion* Region() const { return region; }

private:
    const SpriteRegion* region = nullptr;
};

/// Sprites between commas. A name that its sheet lacks, as "effects/blast#f", stands for f1, f2 and so on.
struct SpriteSequence {
    std::vector<Sprite> sprites;
};

/// How a sprite fills a rectangle. Both `sliced` and `tiled` keep its borders at their size; the former stretches
/// what lies between them and the latter repeats it. `fitted` keeps its proportions.
VARNEL_ENUM(SpriteFill, stretched, sliced, tiled, fitted);

/// The empty text is none.
void Parse(std::string_view text, Texture& texture);
void Parse(std::string_view text, Sprite& sprite);
void Parse(std::string_view text, SpriteSequence& sequence);
/// Each of its sprites.
void ListNeeds(const SpriteSequence& sequence, Needs& needs);
std::string ToText(const Texture& texture);
std::string ToText(const Sprite& sprite);
std::string ToText(const SpriteSequence& sequence);

}  // namespace Varnel
