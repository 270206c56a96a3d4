/*
 * Makes a blueprint part a pickup in a level. The scene check vets its settings, the first frame
 * hides it if the map manager already has it as collected, and taking it hands the part to that
 * manager.
 */
#include "progression/blueprints/blueprint_collect.h"

#include "platform/scene/checker.h"
#include "progression/map/map_manager.h"

namespace Varnel::Game {

VARNEL_REGISTER(BlueprintCollect);

void BlueprintCollect::Describe(Type<BlueprintCollect>& description) {
    description.Base<ICollect>().Setting("nameId", &BlueprintCollect::nameId).Setting("type", &BlueprintCollect::type);
}

void BlueprintCollect::OnCheck(Checker& checker) const {
    ICollect::OnCheck(checker);
    if (!checker.SceneRoot()) return;
    if (nameId.empty()) return checker.Fail(*this, "has no nameId");
    for (const Ref<BlueprintCollect>& other : checker.SceneRoot()->GetAllInTree<BlueprintCollect>()) {
        // A part compares itself only with those before it in the list, so each pair is judged
        // once, by the later part: with names a, b, b the first two pass and the third fails.
        if (other == this) return;
        if (other->type != type) return checker.Fail(*this, "a level keeps the parts of one family only");
        if (other->nameId == nameId) return checker.Fail(*this, fmt::format("the part \"{}\" is here twice", nameId));
    }
}

void BlueprintCollect::OnFirstFrame() {
    const Ref<MapManager> map = MapManager::instance();
    if (map && map->IsBlueprintCollected(Part())) Object().SetActive(false);
}

bool BlueprintCollect::OnActionTake(Collider&) {
    if (const Ref<MapManager> map = MapManager::instance()) map->CollectBlueprint(Part());
    return true;
}

}  // namespace Varnel::Game
