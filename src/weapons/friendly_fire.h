#pragma once

#include "core/common/layers.h"

namespace Varnel::Game {

/// Whether the shots of guns, whoever carries them, pass through players. In co-op they do.
bool DoGunsSparePlayers();

/// What is left of `layers` for a shot to hit.
constexpr LayerMask HittableLayers(LayerMask layers, bool sparesPlayers) {
    using namespace LayersManager;
    return layers & (sparesPlayers ? LAYER_MASK_PLAYER_FRIENDLY : LAYER_MASK_NO_PLAYER_FRIENDLY);
}

}  // namespace Varnel::Game
