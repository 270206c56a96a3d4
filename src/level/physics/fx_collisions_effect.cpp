/*
 * Watches a box around its object and starts a timed effect for each newcomer. Every frame,
 * `OnFrame` passes the overlapping objects to `Notice`, which marks known ones and adds new ones
 * to `unitsInsideNow`; the unmarked are then dropped.
 */
#include "level/physics/fx_collisions_effect.h"

#include <algorithm>

#include "core/pool/pool_manager.h"
#include "level/common/random_choice.h"

namespace Varnel::Game {

void FxCollisionsEffect::TriggerArea::Describe(Type<TriggerArea>& type) {
    type.Setting("offset", &TriggerArea::offset).Setting("size", &TriggerArea::size);
}

void FxCollisionsEffect::Describe(Type<FxCollisionsEffect>& type) {
    type.Setting("triggArea", &FxCollisionsEffect::triggArea)
        .Setting("layers", &FxCollisionsEffect::layers)
        .Setting("showPrefTime", &FxCollisionsEffect::showPrefTime)
        .Setting("showPref", &FxCollisionsEffect::showPref);
}

void FxCollisionsEffect::OnFrame() {
    const LayerMask mask = layers.mask | LayersManager::LAYER_MASK_DEFAULT;
    for (const Ref<Collider>& collider : triggArea.Box().OverlapAll(Position(), mask)) Notice(collider->Object());

    // Has to follow the overlap pass: whoever is still unmarked has left, and would count as new
    // on coming back. The marks are then lowered for the next frame.
    std::erase_if(unitsInsideNow, [](const UnitInside& inside) { return !inside.isCheck; });
    for (UnitInside& inside : unitsInsideNow) inside.isCheck = false;
}

void FxCollisionsEffect::Notice(SceneObject& unit) {
    // Compared by object, so a unit with several colliders in the area gets one effect.
    const auto known =
        std::ranges::find_if(unitsInsideNow, [&](const UnitInside& inside) { return inside.unit == &unit; });
    if (known != unitsInsideNow.end()) {
        known->isCheck = true;
        return;
    }
    unitsInsideNow.push_back({&unit});
    Start(ShowPref(unit.Position()));
}

Routine FxCollisionsEffect::ShowPref(Vec3 position) {
    const Ref<PoolManager> pool = PoolManager::Instance();
    // The unit has been listed by now, so an effect skipped here is not tried again until the unit
    // leaves and returns.
    if (!pool || !pool->IsActive()) co_return;
    const PoolLease effect(pool->Pull(RandomChoice(showPref), position));
    co_await Wait(showPrefTime);
    effect.Push();
}

void FxCollisionsEffect::OnOutline(Outline& outline) const { triggArea.Box().Draw(outline, Position(), Colors::BLUE); }

void FxCollisionsEffect::OnCheck(Checker& checker) const {
    for (const Template& effect : showPref) PoolManager::Expect(checker, *this, effect);
}

VARNEL_REGISTER(FxCollisionsEffect);

}  // namespace Varnel::Game
