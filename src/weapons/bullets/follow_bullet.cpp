/*
 * Moves a trail along with its bullet, then stops the emission and has the pool take it back after
 * endTime. Go has to run at each pull, because it replaces the state left by the last flight.
 */
#include "weapons/bullets/follow_bullet.h"

#include "core/pool/pool_manager.h"
#include "platform/render/particle_system.h"
#include "weapons/bullets/bullet_base.h"

namespace Varnel::Game {

VARNEL_REGISTER(FollowBullet);

void FollowBullet::Go(BulletBase& followed) {
    bullet = &followed;
    flight = followed.Object().ActivationCount();
    endTime = followed.followMe.endTime;
    waitForDie = false;
    if (const auto particles = Get<ParticleSystem>()) particles->Clear();
    SetEmitting(true);
    Object().SetPosition(followed.Object().Position());
}

void FollowBullet::OnFrame() {
    if (waitForDie) return;
    // A bullet can be pooled and fired again between two frames. It is active then, but its count
    // has moved on, say from 3 to 4, and the old trail lets go.
    if (bullet && bullet->Object().IsActive() && bullet->Object().ActivationCount() == flight) {
        return Object().SetPosition(bullet->FollowPosition());
    }
    waitForDie = true;
    SetEmitting(false);
    PoolManager::Instance()->PushAfter(&Object(), endTime);
}

void FollowBullet::SetEmitting(bool isEmitting) {
    if (const auto particles = Get<ParticleSystem>()) particles->SetEmitting(isEmitting);
}

}  // namespace Varnel::Game
