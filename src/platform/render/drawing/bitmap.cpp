/*
 * Turns colours, surfaces and PNG files into premultiplied 0xAARRGGBB pixels, and such pixels back
 * into surfaces and files. A loaded PNG has its header checked, is decoded by SDL_image, then
 * converted to straight ARGB and multiplied by its alpha in place. Sizes stay in 64 bits until
 * that check, so that what a header claims cannot overflow them.
 */
#include "platform/render/drawing/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "platform/base/text.h"

namespace Varnel {

namespace {

// The comparison also sends NaN to 0. The added half rounds: 0.5 gives 128.
Pixel ToByte(float channel) { return channel > 0 ? static_cast<Pixel>(std::min(channel, 1.0f) * 255 + 0.5f) : 0; }

Pixel Premultiplied(Pixel straight) {
    const Pixel alpha = straight >> 24;
    // Stretches 0 to 255 into 0 to 256, so that the shift by 8 leaves opaque colours unchanged. A
    // channel of 200 at alpha 128 gives 200 * 129 >> 8 = 100.
    const Pixel weight = alpha + (alpha >> 7);
    // Red and blue share one multiplication: blue's product is at most 0xFF00 and cannot spill
    // into red.
    return (straight & ALPHA_BITS) | ((straight & 0xFF00FF) * weight >> 8 & 0xFF00FF) |
           ((straight & 0xFF00) * weight >> 8 & 0xFF00);
}

}  // namespace

Pixel ToPixel(Color color) {
    const float alpha = Clamp01(color.a);
    return ToByte(alpha) << 24 | ToByte(color.r * alpha) << 16 | ToByte(color.g * alpha) << 8 | ToByte(color.b * alpha);
}

PixelBox PixelBox::Nearest(Rect area) {
    // Within this range each edge fits an int, and so does the distance between two.
    constexpr float FAR = 1e8f;
    const auto round = [](float edge) { return RoundToInt(Clamp(edge, -FAR, FAR)); };
    return {round(area.x), round(area.y), round(area.Max().x), round(area.Max().y)};
}

// Boxes that lie apart give a negative width or height, which IsEmpty reports.
PixelBox PixelBox::Within(const PixelBox& limit) const {
    return {std::max(left, limit.left), std::max(top, limit.top), std::min(right, limit.right),
            std::min(bottom, limit.bottom)};
}

bool PictureSize::IsAllowed() const {
    // The sides are tested first, which bounds the product to 2^28 before it is computed.
    return width > 0 && height > 0 && width <= MAX_FILE_PICTURE_SIDE && height <= MAX_FILE_PICTURE_SIDE &&
           width * height <= MAX_FILE_PICTURE_PIXELS;
}

std::string PictureSize::Refusal(std::string_view source) const {
    return fmt::format("{} claims {} x {} pixels, where a picture has 1 to {} a side and {} megapixels at most", source,
                       width, height, MAX_FILE_PICTURE_SIDE, MAX_FILE_PICTURE_PIXELS / 1'000'000);
}

PictureSize ReadPngSize(const std::filesystem::path& png) {
    constexpr size_t WIDTH_AT = 16, HEIGHT_AT = 20;
    // Starts as zeros: a missing file fails the signature test, and one cut off right after its
    // signature claims 0 pixels, which is not allowed.
    std::array<char, 24> header{};
    std::ifstream(png, std::ios::binary).read(header.data(), header.size());
    if (std::string_view(header.data(), 4) != "\x89PNG") throw DataError(fmt::format("{} is no PNG", png.string()));
    // Four bytes from the most significant, unsigned.
    const auto number = [&header](size_t start) {
        int64_t value = 0;
        // Without the cast, a signed char with its top bit set would overwrite the higher bytes
        // with ones.
        for (size_t i = start; i < start + 4; ++i) value = value << 8 | static_cast<uint8_t>(header[i]);
        return value;
    };
    return {number(WIDTH_AT), number(HEIGHT_AT)};
}

void RequireAllowedPng(const std::filesystem::path& png) {
    if (const PictureSize size = ReadPngSize(png); !size.IsAllowed()) throw DataError(size.Refusal(png.string()));
}

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

// Holds one row and one pixel more than the picture, for filters that read past its end: 4 x 3
// takes 4 * 4 + 1 = 17.
Bitmap::Bitmap(int columns, int rows)
    : width(columns), height(rows), pixels(static_cast<size_t>(columns) * (rows + 1) + 1) {}

Bitmap Bitmap::From(SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    SurfacePtr converted;
    // SDL_ConvertPixels is told a format but no palette, so indexed colours are resolved first.
    if (surface.format->palette) converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
    const SDL_Surface& source = converted ? *converted : surface;
    SDL_ConvertPixels(source.w, source.h, source.format->format, source.pixels, source.pitch, SDL_PIXELFORMAT_ARGB8888,
                      bitmap.Row(0), bitmap.width * static_cast<int>(sizeof(Pixel)));
    for (Pixel& pixel : bitmap.pixels) pixel = Premultiplied(pixel);
    return bitmap;
}

Bitmap Bitmap::Load(const std::filesystem::path& png) {
    RequireAllowedPng(png);
    const SurfacePtr surface(IMG_Load(png.c_str()));
    if (!surface) throw std::runtime_error(fmt::format("cannot read {}: {}", png.string(), IMG_GetError()));
    return From(*surface);
}

// The colours go out as multiplied, so half-clear white is written as grey.
void Bitmap::Save(const std::filesystem::path& png) const {
    if (IMG_SavePNG(AsSurface().get(), png.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", png.string(), IMG_GetError()));
    }
}

// The surface borrows the pixels: it must not outlive them, and drawing on it changes this bitmap.
SurfacePtr Bitmap::AsSurface() const {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                         width * static_cast<int>(sizeof(Pixel)),
                                                         SDL_PIXELFORMAT_RGB888));
}

}  // namespace Varnel
