/*
 * Copies a level's record from MapManager onto its card, once, at the first frame. A level without
 * a record stays as the scene set it up and unlocks nothing.
 */
#include "ui/main_menu/level_detail_info.h"

#include "progression/map/map_manager.h"

namespace Varnel::Game {

VARNEL_REGISTER(LevelDetailInfo);

void LevelDetailInfo::Describe(Type<LevelDetailInfo>& type) {
    type.Setting("levelName", &LevelDetailInfo::levelName)
        .Setting("nextLevel", &LevelDetailInfo::nextLevel)
        .Setting("allBluepirntsCount", &LevelDetailInfo::allBluepirntsCount);
}

void LevelDetailInfo::OnFirstFrame() {
    const Ref<MapManager> map = MapManager::instance();
    const Map::Xml::Level* record = map ? map->GetLevel(levelName) : nullptr;
    if (!record) return;

    if (const Ref<SceneObject> completed = Require("completed")) completed->SetActive(true);
    ShowGun(record->weapon.has_value());
    if (record->blueprint) ShowPrints(*record->blueprint);
    // This only ever switches the button on, so a locked level has to start out not interactable
    // in the scene.
    if (nextLevel) nextLevel->interactable = true;
}

void LevelDetailInfo::ShowGun(bool isFound) const {
    const Ref<SceneObject> mark = Find("coll_gun");
    if (!mark) return;
    mark->SetActive(true);
    // Both marks are set, so the result does not depend on which of them the scene had active.
    if (const Ref<SceneObject> on = mark->Require("gun_on")) on->SetActive(isFound);
    if (const Ref<SceneObject> off = mark->Require("gun_off")) off->SetActive(!isFound);
}

void LevelDetailInfo::ShowPrints(const Blueprint& parts) const {
    const Ref<SceneObject> mark = Find("coll_prints");
    if (!mark) return;
    mark->SetActive(true);
    if (const Ref<UiText> count = mark->Require<UiText>("print_count")) {
        // With 3 parts collected and the default total of 5 this reads "3 / 5". The total is a
        // setting and is not checked against the record.
        count->text = fmt::format("{} / {}", parts.collected(), allBluepirntsCount);
    }
}

}  // namespace Varnel::Game
