/*
 * Looks for a player in the pickup's area each frame, offers the gear through OnActionTake, and on
 * success deactivates the object and shows the effect.
 */
#include "player/pickups/collect.h"

#include "core/common/layers.h"
#include "core/common/tags.h"
#include "core/pool/pool_manager.h"
#include "platform/physics/physics.h"
#include "platform/render/outline.h"

namespace Varnel::Game {

VARNEL_REGISTER(ICollect);

void ICollect::Describe(Type<ICollect>& type) {
    type.Setting("area", &ICollect::area)
        .Setting("catchEffect", &ICollect::catchEffect)
        .Setting("effectTime", &ICollect::effectTime);
}

void ICollect::OnCheck(Checker& checker) const { PoolManager::Expect(checker, *this, catchEffect); }

void ICollect::OnOutline(Outline& outline) const {
    outline.Box(Vec2(Position()) + area.Center(), area.Size(), Colors::BLUE);
}

void ICollect::OnFrame() {
    const Vec2 position = Position();
    // The area is relative to the object: at (10, 5), a minimum of (-1, -1) becomes (9, 4).
    const Ref<Collider> player =
        Physics::OverlapArea(position + area.Min(), position + area.Max(), LayersManager::LAYER_MASK_PLAYER);
    // OnActionTake must stay last, as it hands over the gear and needs a player's collider.
    if (!player || player->Object().Tag() != Tags::TAG_PLAYER || !OnActionTake(*player)) return;
    Object().SetActive(false);
    PoolManager::Instance()->PullWithTimeExist(catchEffect, Position(), NO_ROTATION, effectTime);
}

}  // namespace Varnel::Game
