#pragma once

#include "platform/audio/audio_source.h"
#include "platform/ui/widgets.h"

namespace Varnel::Game {

/// A component that answers each move with a sound and a short flash, and takes no other move meanwhile.
/// Each kind describes the settings below under names of its own.
class Chooser : public Component {
protected:
    explicit Chooser(float defaultScale) : flashScale(defaultScale) {}

    /// Tints and enlarges an arrow. Without one there is only the sound and the wait.
    void Flash(Ref<UiImage> arrow);
    /// Enlarges a label.
    void Pop(Ref<SceneObject> label) { Start(ShowPress(label, nullptr)); }
    bool IsFlashing() const { return isPressed; }

    float flashScale;
    float flashSeconds = 0.15f;
    Color flashColor = Colors::RED;
    /// May be none.
    Ref<AudioSource> flashSound;

    /// A flash that its object's deactivation cuts short is undone.
    void OnDisable() override { EndPress(); }

private:
    Routine ShowPress(Ref<SceneObject> mark, Ref<UiImage> image);
    void EndPress();

    Ref<SceneObject> enlarged;
    Ref<UiImage> tinted;
    Color restColor;
    bool isPressed = false;
};

}  // namespace Varnel::Game
