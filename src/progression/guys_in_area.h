#pragma once

#include <vector>

#include "core/common/area.h"

namespace Varnel::Game {

class Guy;

/// The living players in the area, each once for every collider of theirs that is in it.
std::vector<Ref<Guy>> LivingGuysIn(const Area& area, Vec2 origin);
/// The first of those who holds up, or none.
Ref<Guy> GuyHoldingUpIn(const Area& area, Vec2 origin);

}  // namespace Varnel::Game
