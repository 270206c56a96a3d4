/*
 * Fills the board once, on the first frame, by matching panel names to levels and part names to
 * children. Panels whose level is unknown or has no blueprint are left as they are.
 */
#include "progression/blueprints/blueprint_board.h"

#include "core/common/utils.h"
#include "progression/map/map_manager.h"

namespace Varnel::Game {

VARNEL_REGISTER(BlueprintLevelCollect);
VARNEL_REGISTER(BlueprintShopManager);

void BlueprintLevelCollect::OnActiveBlueprintPart(const Blueprint& blueprits) {
    int shownCount = 0;
    for (const std::string& name : blueprits.names) {
        if (const Ref<SceneObject> part = Find(name)) {
            part->SetActive(true);
            ++shownCount;
        }
    }
    const Ref<SceneObject> all = Find("all");
    // The extra one is "all" itself: four parts make five children, so four shown parts give 5 ==
    // 4 + 1.
    if (all && Object().ChildCount() == shownCount + 1) all->SetActive(true);
}

void BlueprintShopManager::OnFirstFrame() {
    const Ref<MapManager> map = MapManager::instance();
    if (!map) return;
    for (const Ref<BlueprintLevelCollect>& panel : Utils::ToList<BlueprintLevelCollect>(Object())) {
        const Map::Xml::Level* level = map->GetLevel(panel->Object().Name());
        if (!level || !level->blueprint) continue;
        panel->Object().SetActive(true);
        panel->OnActiveBlueprintPart(*level->blueprint);
    }
}

}  // namespace Varnel::Game
