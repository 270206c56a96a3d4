/*
 * Turns text into one picture per line, cached by text, weight, size and outline, and draws those
 * pictures as patches. Draw works out how many target pixels a letter takes, asks LineImage for
 * pictures at that size and scales them back into the caller's units. Each use resets a line's
 * idle count, which Age raises, so the cache stays bounded only if Age is called regularly.
 */
#include "platform/render/drawing/typesetter.h"

#include <algorithm>
#include <vector>

#include "platform/render/drawing/font.h"
#include "platform/storage/package.h"

namespace Varnel {

namespace {

/// Larger letters are magnified.
constexpr float MAX_LETTER_PIXELS = 300;
// Counted in calls to Age.
constexpr int MAX_IDLE_PICTURES = 30;

// Empty text gives one empty line, and a final newline gives an empty last line. The views point
// into `text`, which must outlive them.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace

// Defined here, where Font is a complete type; the header only declares it, and destroying the
// fonts needs more.
Typesetter::Typesetter() = default;
Typesetter::~Typesetter() = default;

Vec2 Typesetter::Measure(std::string_view text, const TextStyle& style) {
    Font& font = FontFor(style.bold);
    Vec2 size{0};
    for (const std::string_view line : LinesOf(text)) {
        size = {std::max(size.x, font.Width(line)), size.y + font.LineHeight()};
    }
    // The font measures for a size of 1, so the sum is scaled once at the end.
    return size * style.size;
}

void Typesetter::Draw(Rasterizer& raster, Brush brush, std::string_view text, const TextStyle& style, Rect area,
                      const PlaneMap& toTarget) {
    brush.color = brush.color * style.color;
    if (text.empty() || brush.color.a <= 0 || !toTarget.IsInvertible() || !(style.size > 0)) return;
    // Picture pixels per unit of the area. A size of 400 at one pixel per unit gives 0.75: the
    // picture is made at 300 and magnified when drawn.
    const float scale = std::min(Length(toTarget.yAxis), MAX_LETTER_PIXELS / style.size);
    if (style.size * scale < 1) return;
    // Rounding to quarter pixels lets nearly equal sizes share a picture.
    const int quarterPixels = RoundToInt(style.size * scale * 4);
    const int outline = style.outline > 0 ? std::max(1, RoundToInt(std::min(style.outline, style.size) * scale)) : 0;

    // The alignments are declared in the order of these shares: 0, a half, 1.
    const Vec2 share = Vec2(static_cast<int>(style.align), static_cast<int>(style.verticalAlign)) / 2.0f;
    const auto textLines = LinesOf(text);
    const float lineHeight = FontFor(style.bold).LineHeight() * style.size;
    // Starts half a line above the text block, as the loop steps down before drawing. Two lines of
    // 20 centred in 0 to 100 start from 80 and are centred on 60 and 40.
    float middle =
        area.Max().y - (area.height - lineHeight * static_cast<float>(textLines.size())) * share.y + lineHeight / 2;
    for (const std::string_view line : textLines) {
        middle -= lineHeight;
        if (line.empty()) continue;
        Image& image = LineImage({std::string(line), style.bold, quarterPixels, outline});
        const Vec2 size = image.Box().Size() / scale;
        const float edge = static_cast<float>(outline) / scale;
        // Aligns the letters, not their outline, which may stick out of the area.
        const float left = area.x - edge + (area.width - size.x + 2 * edge) * share.x;
        // The height is negative because the picture's rows run down while the area's y runs up.
        raster.DrawPatch(brush.With(&image), {{left, middle + size.y / 2}, {size.x, -size.y}}, toTarget);
    }
}

void Typesetter::Age() {
    for (auto& [key, line] : lines) ++line.idlePictures;
    std::erase_if(lines, [](const auto& entry) { return entry.second.idlePictures > MAX_IDLE_PICTURES; });
}

Font& Typesetter::FontFor(bool isBold) {
    auto& font = fonts[isBold];
    if (!font)
        font = std::make_unique<Font>(Package::Current().Locate(isBold ? "fonts/bold.ttf" : "fonts/regular.ttf"));
    return *font;
}

// The reference holds until Age drops the line; adding other lines to the map does not move it.
Image& Typesetter::LineImage(const LineKey& key) {
    auto found = lines.find(key);
    if (found == lines.end()) {
        Image image(FontFor(key.isBold).Render(key.text, key.quarterPixels, key.outlinePixels));
        found = lines.emplace(key, Line{std::move(image)}).first;
    }
    found->second.idlePictures = 0;
    return found->second.image;
}

}  // namespace Varnel
