/*
 * Spawns the pooled effect of a gear hit at the gear's position plus a configurable offset, with z
 * at 0 and no rotation.
 */
#include "player/gear/hit_show.h"

#include "core/pool/pool_manager.h"

namespace Varnel::Game {

void HitShow::Describe(Type<HitShow>& type) {
    type.Setting("hit", &HitShow::hit)
        .Setting("time", &HitShow::time)
        .Setting("offsetPosition", &HitShow::offsetPosition);
}

void HitShow::Show(Vec2 gearPosition) const {
    PoolManager::Instance()->PullWithTimeExist(hit, Vec3(gearPosition + offsetPosition, 0), NO_ROTATION, time);
}

}  // namespace Varnel::Game
