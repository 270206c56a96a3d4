/*
 * Pulls a shot and, if it carries a BulletBase, overwrites its owner and side before the caller
 * receives it; a projectile without one is returned just as it was pulled.
 */
#include "enemies/base/hostile_shot.h"

#include "core/pool/pool_manager.h"
#include "weapons/bullets/bullet_base.h"

namespace Varnel::Game {

Ref<SceneObject> PullHostileShot(const Template& projectile, Vec3 position, Ref<SceneObject> shooter) {
    const Ref<SceneObject> shot = PoolManager::Instance()->Pull(projectile, position);
    if (const Ref<BulletBase> bullet = shot ? shot->Get<BulletBase>() : nullptr) {
        bullet->WhoShoot = shooter;
        bullet->isPlayersFriendly = false;
    }
    return shot;
}

}  // namespace Varnel::Game
