/*
 * Picks the living players out of the colliders that overlap an area. GuyHoldingUpIn goes through
 * what LivingGuysIn leaves, in the order of the overlaps.
 */
#include "progression/guys_in_area.h"

#include "core/common/layers.h"
#include "core/common/tags.h"
#include "player/guy/guy.h"

namespace Varnel::Game {

std::vector<Ref<Guy>> LivingGuysIn(const Area& area, Vec2 origin) {
    std::vector<Ref<Guy>> guys;
    for (const Ref<Collider>& collider : area.OverlapAll(origin, LayersManager::LAYER_MASK_PLAYER)) {
        const SceneObject& found = collider->Object();
        const Ref<Guy> guy = found.Get<Guy>();
        // Tag and Guy are both looked for on the collider's own object, so a collider on an
        // untagged object is passed over.
        if (found.Tag() == Tags::TAG_PLAYER && guy && !guy->isDie) guys.push_back(guy);
    }
    return guys;
}

Ref<Guy> GuyHoldingUpIn(const Area& area, Vec2 origin) {
    for (const Ref<Guy>& guy : LivingGuysIn(area, origin)) {
        if (guy->IsControlUp()) return guy;
    }
    return nullptr;
}

}  // namespace Varnel::Game
