#pragma once

#include <SDL.h>

#include <optional>

#include "platform/input/input.h"

/// SDL's keys, buttons and axes as ours.
namespace Varnel {

/// Goes by what the layout prints on the key; where that is no key of ours, by the key's place on the keyboard.
Key KeyOf(const SDL_Keysym& key);
Key MouseKeyOf(int sdlButton);
std::optional<PadButton> PadButtonOf(int sdlButton);
std::optional<PadAxis> PadAxisOf(int sdlAxis);

}  // namespace Varnel
