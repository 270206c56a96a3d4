/*
 * Turns names from settings text into handles on the image library's pictures, and handles back
 * into names. A Texture shares ownership of its image, while a Sprite is a bare pointer to a
 * region that the library found. Blank text parses to an empty handle, whereas a name goes through
 * `Named`.
 */
#include "platform/render/sprite.h"

#include <fmt/format.h>

#include "platform/render/drawing/image_library.h"
#include "platform/scene/needs.h"

namespace Varnel {

namespace {

constexpr int MAX_TARGET_SIDE = 8192;

bool IsSprite(std::string_view name) { return ImageLibrary::Current().FindSprite(name) != nullptr; }

}  // namespace

Texture Texture::Named(std::string_view name) {
    Texture texture;
    texture.image = ImageLibrary::Current().ImageNamed(name);
    return texture;
}

Texture Texture::RenderTarget(std::string name, int width, int height) {
    Texture texture;
    texture.image =
        std::make_shared<Image>(std::move(name), Clamp(width, 1, MAX_TARGET_SIDE), Clamp(height, 1, MAX_TARGET_SIDE));
    return texture;
}

Vec2 Texture::PixelSize() const { return image ? image->Box().Size() : Vec2(0); }

Sprite Sprite::Named(std::string_view name) {
    Sprite sprite;
    sprite.region = ImageLibrary::Current().FindSprite(name);
    // An empty handle converts to false, so a failed lookup ends here and never reaches the caller
    // as an empty sprite.
    if (!sprite) throw DataError(fmt::format("there is no sprite \"{}\"", name));
    return sprite;
}

Vec2 Sprite::PixelSize() const { return region ? region->box.Size() : Vec2(0); }

void Parse(std::string_view text, Texture& texture) {
    texture = Trim(text).empty() ? Texture() : Texture::Named(Trim(text));
}

void Parse(std::string_view text, Sprite& sprite) {
    sprite = Trim(text).empty() ? Sprite() : Sprite::Named(Trim(text));
}

void ListNeeds(const SpriteSequence& sequence, Needs& needs) {
    for (const Sprite& sprite : sequence.sprites) needs.Add(sprite);
}

void Parse(std::string_view text, SpriteSequence& sequence) {
    sequence.sprites.clear();
    for (const std::string_view name : Split(text, ",")) {
        const auto numbered = [name](int number) { return fmt::format("{}{}", name, number); };
        // A sprite of exactly this name wins over numbered ones. With neither, this branch is
        // taken too, so that `Sprite::Named` raises the error with the name as written.
        if (IsSprite(name) || !IsSprite(numbered(1))) {
            sequence.sprites.push_back(Sprite::Named(name));
        } else {
            // Counts up to the first gap: with f1, f2 and f4 in the sheet, "#f" gives f1 and f2.
            for (int i = 1; IsSprite(numbered(i)); ++i) sequence.sprites.push_back(Sprite::Named(numbered(i)));
        }
    }
}

std::string ToText(const Texture& texture) { return texture ? texture.Source()->Name() : ""; }

std::string ToText(const Sprite& sprite) { return sprite ? sprite.Region()->name : ""; }

std::string ToText(const SpriteSequence& sequence) {
    std::string text;
    for (const Sprite& sprite : sequence.sprites) text += (text.empty() ? "" : ", ") + ToText(sprite);
    return text;
}

}  // namespace Varnel
