/*
 * Takes the answer from the kind of level at each call and stores nothing.
 */
#include "weapons/friendly_fire.h"

#include "core/world/respawn.h"

namespace Varnel::Game {

bool DoGunsSparePlayers() { return Respawn::IsCoOpLevel(); }

}  // namespace Varnel::Game
