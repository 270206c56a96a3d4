#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/maths.h"

struct SDL_Surface;

namespace Varnel {

/// 0xAARRGGBB, with the colour already multiplied by the alpha.
using Pixel = uint32_t;

inline constexpr Pixel ALPHA_BITS = 0xFF000000;

Pixel ToPixel(Color color);

/// Whole pixels from the top left; the right and bottom edges are not included.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    /// Rounds each edge, so that rectangles that touch give boxes that touch.
    static PixelBox Nearest(Rect area);

    bool operator==(const PixelBox&) const = default;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    Vec2 Min() const { return {left, top}; }
    Vec2 Size() const { return {Width(), Height()}; }
    Rect ToRect() const { return {Min().x, Min().y, Size().x, Size().y}; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    PixelBox Within(const PixelBox& limit) const;
};

/// Rows of pixels that belong to someone else.
struct PixelRows {
    Pixel* first = nullptr;
    int width = 0;
    int height = 0;
    /// Pixels from one row to the next.
    int stride = 0;

    Pixel* Row(int y) const { return first + static_cast<ptrdiff_t>(y) * stride; }
    PixelBox Box() const { return {0, 0, width, height}; }
};

/// The most that a picture read from a file may measure, on a side and in all: 64 megapixels, of a million pixels each,
/// are 256 MB once decoded. The game's largest has a few megapixels: a header that claims more is damaged, and nothing
/// of its size is made.
inline constexpr int MAX_FILE_PICTURE_SIDE = 16384;
inline constexpr int64_t MAX_FILE_PICTURE_PIXELS = 64'000'000;

/// The size that a file claims for a picture, as it stands there.
struct PictureSize {
    int64_t width = 0, height = 0;

    /// Of a pixel at least, and within the bounds above.
    bool IsAllowed() const;
    /// Why a picture of this size is not made, for what `source` names.
    std::string Refusal(std::string_view source) const;
};

/// The size in a PNG's header, which alone is read. Raises a DataError when the file is no PNG.
PictureSize ReadPngSize(const std::filesystem::path& png);
/// Raises a DataError, with the reason, when the file is no PNG or claims a size that is not allowed: before it goes to
/// a decoder, which would make room for that size before it found the pixels missing.
void RequireAllowedPng(const std::filesystem::path& png);

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Memory that comes clear, for pictures: the system hands a large block out clear without writing it, so that a big
/// picture costs nothing where it is made, and each of its rows is first touched by the thread that paints it.
template <typename T>
struct ClearMemory {
    using value_type = T;

    ClearMemory() = default;
    template <typename U>
    explicit ClearMemory(const ClearMemory<U>& /*other*/) {}

    T* allocate(size_t count) {
        void* memory = std::calloc(count, sizeof(T));
        if (!memory) throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, size_t /*count*/) { std::free(memory); }
    /// Left as the memory came, clear: a picture's pixels are made only with its memory, never in room that held
    /// others.
    template <typename U>
    void construct(U* element) {
        ::new (static_cast<void*>(element)) U;
    }
    template <typename U, typename... Arguments>
    void construct(U* element, Arguments&&... arguments) {
        ::new (static_cast<void*>(element)) U(std::forward<Arguments>(arguments)...);
    }
    bool operator==(const ClearMemory& /*other*/) const { return true; }
};

/// A picture in memory, clear at first. A filter may read one row and one column past its end.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int columns, int rows);

    /// From a surface of any format with straight alpha.
    static Bitmap From(SDL_Surface& surface);
    /// These raise an error with the reason. Load reads nothing of a file whose size is not allowed.
    static Bitmap Load(const std::filesystem::path& png);
    /// Leaves the alpha out.
    void Save(const std::filesystem::path& png) const;

    int Width() const { return width; }
    int Height() const { return height; }
    PixelBox Box() const { return {0, 0, width, height}; }
    bool IsEmpty() const { return pixels.empty(); }
    Pixel* Row(int y) { return pixels.data() + static_cast<ptrdiff_t>(y) * width; }
    const Pixel* Row(int y) const { return pixels.data() + static_cast<ptrdiff_t>(y) * width; }
    PixelRows Rows() { return {pixels.data(), width, height, width}; }
    /// A surface over these same pixels that ignores their alpha.
    SurfacePtr AsSurface() const;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel, ClearMemory<Pixel>> pixels;
};

}  // namespace Varnel
