#pragma once

#include <string_view>

#include "platform/audio/audio_source.h"
#include "platform/ui/widgets.h"

namespace Varnel::Game {

/// How an arrow answers a press.
struct ArrowClick {
    static void Describe(Type<ArrowClick>& type);

    /// Seconds.
    float time = 0.15f;
    Color color;
    float scale = 1.25f;
    Ref<AudioSource> sound;
};

/// The two arrows that page through a list.
class ShopArrows {
public:
    enum Way { previous = -1, next = 1 };

    /// Takes the owner's children of those names, each with an image.
    void Find(const SceneObject& owner, std::string_view previousName, std::string_view nextName);
    void Show(bool hasPrevious, bool hasNext) const;
    /// A routine for the owner to start. It does nothing while an arrow still shows the press before.
    Routine ShowArrowBig(Way way, ArrowClick click);

private:
    Ref<UiImage> previousArrow;
    Ref<UiImage> nextArrow;
    bool isArrowBig = false;
};

}  // namespace Varnel::Game
