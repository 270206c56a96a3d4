#pragma once

#include "platform/scene/scene.h"

namespace Varnel::Game {

/// Pulls an enemy's projectile from the pool; none if the pool gives none. A bullet remembers its last user, who may
/// have been a player, so this makes it hostile and gives it `shooter`, which may be none.
Ref<SceneObject> PullHostileShot(const Template& projectile, Vec3 position, Ref<SceneObject> shooter = nullptr);

}  // namespace Varnel::Game
