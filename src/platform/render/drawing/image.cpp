#include "platform/render/drawing/image.h"

#include <chrono>

#include "platform/base/log.h"

namespace Varnel {

namespace {

/// What shows in place of a file that is refused or cannot be decoded.
constexpr PixelBox STAND_IN{0, 0, 1, 1};

}  // namespace

Image::Image(std::string imageName, std::filesystem::path png) : name(std::move(imageName)), file(std::move(png)) {
    const PictureSize size = ReadPngSize(file);
    if (size.IsAllowed()) {
        box = {0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
        return;
    }
    // Said once, here, since nothing decodes it.
    Log::Error("{}", size.Refusal(file.string()));
    file.clear();
    box = STAND_IN;
    isRefused = true;
}

Image::Image(Bitmap made) : box(made.Box()), pixels(std::move(made)) {}

Image::Image(std::string imageName, int width, int height)
    : name(std::move(imageName)), box{0, 0, width, height}, isTarget(true) {}

Bitmap& Image::Pixels() {
    if (!pixels.IsEmpty()) return pixels;
    try {
        if (!file.empty()) pixels = decoding.valid() ? decoding.get() : Bitmap::Load(file);
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
    if (pixels.Box() == box) return pixels;
    // Nothing of the size that the header claims is made for pixels that are not there, nor for a refused file.
    const PixelBox made = isTarget ? box : STAND_IN;
    pixels = Bitmap(made.Width(), made.Height());
    return pixels;
}

PixelBox Image::PartOfPixels(PixelBox part) {
    const PixelBox decoded = Pixels().Box();
    return decoded == box ? part : decoded;
}

void Image::Prefetch() {
    if (file.empty() || !pixels.IsEmpty() || decoding.valid()) return;
    decoding = std::async(std::launch::async, Bitmap::Load, file);
}

bool Image::IsReady() const {
    if (file.empty() || !pixels.IsEmpty()) return true;
    return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Image::Release() {
    if (file.empty()) return;
    decoding = {};
    pixels = {};
}

uint64_t Image::NextId() {
    static uint64_t count = 0;
    return ++count;
}

}  // namespace Varnel
