#include "platform/render/display_choice.h"

#include <fmt/format.h>

#include "platform/storage/stored_document.h"

namespace Varnel {

namespace {

/// Beside the game's documents, not among them.
constexpr std::string_view KEY = "/display.xml";

struct StoredChoice {
    static void Describe(Document<StoredChoice>& doc) {
        doc.Root("display")
            .Attribute("width", &StoredChoice::width)
            .Attribute("height", &StoredChoice::height)
            .Attribute("fullScreen", &StoredChoice::isFullScreen);
    }

    int width = 0;
    int height = 0;
    bool isFullScreen = false;
};

/// Raises a DataError unless the text is such a file with a size that a window can have.
DisplayChoice Read(std::string_view text) {
    const auto stored = ReadDocument<StoredChoice>(text, KEY);
    const auto fits = [](int side) { return side >= 1 && side <= Display::MAX_SIDE; };
    if (!fits(stored.width) || !fits(stored.height)) {
        throw DataError(fmt::format("{}: no window is {} x {} pixels", KEY, stored.width, stored.height));
    }
    return {{stored.width, stored.height}, stored.isFullScreen};
}

}  // namespace

std::optional<DisplayChoice> DisplayChoice::Load() {
    std::optional<DisplayChoice> choice;
    Stored::LoadText(KEY, [&choice](std::string_view text) { choice = Read(text); });
    return choice;
}

void DisplayChoice::Save() const {
    const StoredChoice stored{resolution.width, resolution.height, isFullScreen};
    Stored::SaveChecked(KEY, WriteDocument(stored), Read);
}

}  // namespace Varnel
