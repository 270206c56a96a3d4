#include "platform/render/drawing/image.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <fstream>
#include <string_view>

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace Varnel {

namespace {

PixelBox ReadPngBox(const std::filesystem::path& png) {
    constexpr size_t WIDTH_AT = 16, HEIGHT_AT = 20;
    std::array<char, 24> header{};
    std::ifstream(png, std::ios::binary).read(header.data(), header.size());
    if (std::string_view(header.data(), 4) != "\x89PNG") throw DataError(fmt::format("{} is no PNG", png.string()));
    const auto number = [&header](size_t start) {
        int value = 0;
        for (size_t i = start; i < start + 4; ++i) value = value << 8 | static_cast<uint8_t>(header[i]);
        return value;
    };
    return {0, 0, number(WIDTH_AT), number(HEIGHT_AT)};
}

}  // namespace

Image::Image(std::string imageName, std::filesystem::path png)
    : name(std::move(imageName)), file(std::move(png)), box(ReadPngBox(file)) {}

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
    if (pixels.Box() != box) pixels = Bitmap(box.Width(), box.Height());
    return pixels;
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
