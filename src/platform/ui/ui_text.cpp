#include <algorithm>

#include "platform/ui/widgets.h"

namespace Varnel {

VARNEL_REGISTER(UiText);

namespace {

constexpr float SHRINK_FACTOR = 0.95f;
/// Below this share of its size a text is better too large than unreadable.
constexpr float SMALLEST_SHARE = 0.4f;

/// Turns blanks into line feeds. A word wider than `width` stays whole.
std::string Wrapped(std::string text, const TextStyle& style, float width) {
    constexpr size_t NONE = std::string::npos;
    size_t lineStart = 0;
    size_t lastBlank = NONE;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ' && text[i] != '\n') continue;
        const std::string_view line = std::string_view(text).substr(lineStart, i - lineStart);
        if (lastBlank != NONE && MeasureText(line, style).x > width) {
            text[lastBlank] = '\n';
            lineStart = lastBlank + 1;
        }
        const bool endsLine = i < text.size() && text[i] == '\n';
        if (endsLine) lineStart = i + 1;
        lastBlank = endsLine ? NONE : i;
    }
    return text;
}

/// A room without width or height sets no limit on that side.
bool Fits(Vec2 needed, Vec2 room) { return (room.x <= 0 || needed.x <= room.x) && (room.y <= 0 || needed.y <= room.y); }

}  // namespace

void UiText::Describe(Type<UiText>& type) {
    type.Base<UiGraphic>()
        .Setting("text", &UiText::text)
        .Setting("style", &UiText::style)
        .Setting("wrap", &UiText::wrap)
        .Setting("shrink", &UiText::shrink);
}

const UiText::Fitted& UiText::FittedTo(Vec2 room) const {
    FitRequest request{text, room, style.size, style.bold, wrap, shrink};
    if (request != lastRequest) {
        lastFit = Fit(room);
        lastRequest = std::move(request);
    }
    return lastFit;
}

UiText::Fitted UiText::Fit(Vec2 room) const {
    for (TextStyle trial = style;; trial.size *= SHRINK_FACTOR) {
        std::string lines = wrap && room.x > 0 ? Wrapped(text, trial, room.x) : text;
        if (!shrink || trial.size <= style.size * SMALLEST_SHARE || Fits(MeasureText(lines, trial), room)) {
            return {std::move(lines), trial.size};
        }
    }
}

}  // namespace Varnel
