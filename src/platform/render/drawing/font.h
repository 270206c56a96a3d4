#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/drawing/bitmap.h"

namespace Varnel {

/// One typeface. Its measures are for letters of size 1.
class Font {
public:
    /// Raises a DataError when the file is no font.
    explicit Font(const std::filesystem::path& fontFile);

    float Width(std::string_view line) const;
    float LineHeight() const;
    /// White letters, with a dark edge that adds `outlinePixels` on each side. Letters larger than a picture may be
    /// are the smallest clear picture instead, and said once.
    Bitmap Render(const std::string& line, int quarterPixels, int outlinePixels);

private:
    struct Library {
        Library() { TTF_Init(); }
        Library(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };
    using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    static Face Open(const std::filesystem::path& file);

    std::filesystem::path file;
    bool hasRefused = false;
    Library library;
    /// Stays at one large size, so that measures do not depend on the window.
    Face measuring;
    Face rendering;
};

}  // namespace Varnel
