/*
 * Measures and paints lines of text with two SDL_ttf handles on one font file. One keeps a fixed
 * size and gives measures that scale to any letter size; the other is resized for each line that
 * is painted. Size and outline are state of that second handle, so Render sets the size first and
 * puts the outline back to 0 after use.
 */
#include "platform/render/drawing/font.h"

#include <fmt/format.h>

#include <utility>

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace Varnel {

namespace {

constexpr int MEASURING_SIZE = 256;
/// At this resolution a point is a quarter of a pixel.
constexpr unsigned QUARTER_PIXEL_DPI = 18;
constexpr SDL_Color LETTER_COLOR{255, 255, 255, 255};
constexpr SDL_Color EDGE_COLOR{20, 22, 34, 255};

}  // namespace

// The file member is declared before the handles, and so is the library, which must be started
// before a font opens. Measuring goes without hinting, which would fit widths to the pixels of one
// size.
Font::Font(const std::filesystem::path& fontFile) : file(fontFile), measuring(Open(file)), rendering(Open(file)) {
    TTF_SetFontHinting(measuring.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(rendering.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

float Font::Width(std::string_view line) const {
    int width = 0;
    TTF_SizeUTF8(measuring.get(), std::string(line).c_str(), &width, nullptr);
    return static_cast<float>(width) / MEASURING_SIZE;
}

float Font::LineHeight() const { return static_cast<float>(TTF_FontLineSkip(measuring.get())) / MEASURING_SIZE; }

Bitmap Font::Render(const std::string& line, int quarterPixels, int outlinePixels) {
    TTF_Font* face = rendering.get();
    // The size counts quarters of a pixel: 50 gives letters of 12.5 pixels.
    TTF_SetFontSizeDPI(face, quarterPixels, QUARTER_PIXEL_DPI, QUARTER_PIXEL_DPI);
    // The room for the letters is made as the font's measures say, which a damaged font may make vast.
    int width = 0, height = 0;
    TTF_SizeUTF8(face, line.c_str(), &width, &height);
    // In 64 bits, so that adding the edges cannot overflow.
    const PictureSize size{width + int64_t{2} * outlinePixels, height + int64_t{2} * outlinePixels};
    // A line without width or height is not refused or logged; should the renderer make no surface
    // for it, it gets the same clear pixel.
    if (width > 0 && height > 0 && !size.IsAllowed()) {
        if (!std::exchange(hasRefused, true)) {
            Log::Error("{}", size.Refusal(fmt::format("{}, for a line of {} bytes,", file.string(), line.size())));
        }
        return {1, 1};
    }
    const SurfacePtr letters(TTF_RenderUTF8_Blended(face, line.c_str(), LETTER_COLOR));
    if (!letters) return {1, 1};
    if (outlinePixels == 0) return Bitmap::From(*letters);

    TTF_SetFontOutline(face, outlinePixels);
    const SurfacePtr edged(TTF_RenderUTF8_Blended(face, line.c_str(), EDGE_COLOR));
    TTF_SetFontOutline(face, 0);
    // Without its edge the picture is smaller by the outline on each side.
    if (!edged) return Bitmap::From(*letters);
    // The edged picture starts that much further left and up, so the shift centres the letters on
    // it. SDL ignores the size given here.
    SDL_Rect place{outlinePixels, outlinePixels, 0, 0};
    SDL_BlitSurface(letters.get(), nullptr, edged.get(), &place);
    return Bitmap::From(*edged);
}

Font::Face Font::Open(const std::filesystem::path& file) {
    Face face(TTF_OpenFont(file.c_str(), MEASURING_SIZE), TTF_CloseFont);
    if (!face) throw DataError(fmt::format("cannot read {}: {}", file.string(), TTF_GetError()));
    return face;
}

}  // namespace Varnel
