/*
 * Shows a press by sound, size and tint for `flashSeconds`, then puts the looks back through
 * EndPress.
 */
#include "multiplayer/common/chooser.h"

#include "core/sound/audio_unit.h"

namespace Varnel::Game {

void Chooser::Flash(Ref<UiImage> arrow) { Start(ShowPress(arrow ? &arrow->Object() : nullptr, arrow)); }

Routine Chooser::ShowPress(Ref<SceneObject> mark, Ref<UiImage> image) {
    // Ends a running press first; otherwise `restColor` could be read from an image that is still
    // tinted.
    EndPress();
    isPressed = true;
    enlarged = mark;
    tinted = image;
    if (flashSound) flashSound->PlayOneShot(flashSound->clip, EffectVolume());
    if (enlarged) enlarged->SetLocalScale(Vec3(flashScale));
    if (tinted) restColor = std::exchange(tinted->color, flashColor);
    co_await Wait(flashSeconds);
    EndPress();
}

void Chooser::EndPress() {
    // Makes a repeated call do nothing, as both OnDisable and the routine may end a press.
    if (!std::exchange(isPressed, false)) return;
    if (enlarged) enlarged->SetLocalScale(Vec3(1));
    if (tinted) tinted->color = restColor;
}

}  // namespace Varnel::Game
