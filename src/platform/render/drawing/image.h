#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <string>

#include "platform/render/drawing/bitmap.h"

namespace Varnel {

/// A picture to draw from: a packaged file, pixels made by the engine, or a camera's target.
class Image {
public:
    /// Reads the size only. Raises a DataError when the file is no PNG. One whose size is not allowed is logged and
    /// refused: it stands for the smallest clear picture, and is never decoded.
    Image(std::string imageName, std::filesystem::path png);
    explicit Image(Bitmap made);
    /// A camera's target.
    Image(std::string imageName, int width, int height);

    const std::string& Name() const { return name; }
    /// Never used twice, so that caches may outlive the image.
    uint64_t Id() const { return id; }
    PixelBox Box() const { return box; }
    bool IsTarget() const { return isTarget; }
    bool IsRefused() const { return isRefused; }

    /// Decodes the file if need be. One that cannot be read is logged and gives way to the smallest clear picture.
    Bitmap& Pixels();
    /// Where Pixels() shows a part of the box: there, or, where they are a stand-in, all of them.
    PixelBox PartOfPixels(PixelBox part);
    /// Starts decoding on another thread.
    void Prefetch();
    /// Whether Pixels() would answer without decoding or waiting for a decoder.
    bool IsReady() const;
    /// Frees what can be decoded again.
    void Release();

private:
    static uint64_t NextId();

    std::string name;
    std::filesystem::path file;
    uint64_t id = NextId();
    PixelBox box;
    bool isTarget = false;
    bool isRefused = false;
    Bitmap pixels;
    std::future<Bitmap> decoding;
};

/// The widths of the edges that keep their size when a sprite is sliced or tiled.
struct SpriteBorder {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct SpriteRegion {
    std::string name;
    Image* image = nullptr;
    PixelBox box;
    /// From "0 0" (bottom left) to "1 1".
    Vec2 pivot{0.5f};
    SpriteBorder border;
};

}  // namespace Varnel
