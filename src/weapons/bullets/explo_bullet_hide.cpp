/*
 * Starts a timer at each enabling and pushes the object to the pool when liveTime has passed.
 */
#include "weapons/bullets/explo_bullet_hide.h"

#include "core/pool/pool_manager.h"

namespace Varnel::Game {

VARNEL_REGISTER(ExploBulletHide);

void ExploBulletHide::Describe(Type<ExploBulletHide>& type) { type.Setting("liveTime", &ExploBulletHide::liveTime); }

Routine ExploBulletHide::ReturnLater() {
    co_await Wait(liveTime);
    PoolManager::Instance()->Push(&Object());
}

}  // namespace Varnel::Game
