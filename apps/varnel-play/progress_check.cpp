#include "progress_check.h"

#include <fmt/format.h>

#include <algorithm>

#include "player/guns/throwed_gun.h"
#include "progression/blueprints/blueprint_collect.h"
#include "progression/shop/screen/wares.h"

namespace Varnel::Play {

using namespace Game;

void ProgressCheck::Note(const std::string& sceneName, const SceneObject& scene) {
    std::ranges::copy(scene.GetAllInTree<AchieveTrigger>(), std::back_inserter(triggers));
    for (const auto& item : scene.GetAllInTree<CurrentSchematicsBuy>()) {
        schematics.emplace_back(item->shemaUnit, item->FinalGun());
    }
    for (const auto& item : scene.GetAllInTree<CurrentGunBuy>()) gunsOnSale.insert(item->Gun());
    for (const auto& pickup : scene.GetAllInTree<ThrowedGun>()) {
        if (pickup->Object().Get<FirstAddGun>()) gunsFound.insert(pickup->throwedGun);
    }
    for (const auto& pickup : scene.GetAllInTree<BlueprintCollect>()) {
        const BlueCollections part = pickup->Part();
        Blueprint& record = fullRecords.try_emplace(sceneName, Blueprint::MakeNewBlueprint(part.type)).first->second;
        record.AddCollected({&part, 1});
    }
}

std::vector<std::string> ProgressCheck::Shortfalls() const {
    std::vector<std::string> shortfalls;
    for (const auto& [schematic, gun] : schematics) {
        if (const int parts = PartsFor(schematic); parts < schematic.count) {
            shortfalls.push_back(fmt::format("A schematic needs {} {} parts from {}, which has {}", schematic.count,
                                             ToText(schematic.type), schematic.levelName, parts));
        }
    }

    std::vector<std::string> outOfReach;
    for (const AchieveNames name : EnumValues<AchieveNames>()) {
        std::set<AchieveNames> asked;
        if (!CanEarn(name, asked)) outOfReach.push_back(ToText(name));
    }
    if (!outOfReach.empty()) shortfalls.push_back(fmt::format("No scene can award {}", fmt::join(outOfReach, ", ")));
    return shortfalls;
}

std::vector<std::string> ProgressCheck::AllPartNames() const {
    std::vector<std::string> names;
    for (const auto& [level, record] : fullRecords) std::ranges::copy(record.names, std::back_inserter(names));
    return names;
}

std::vector<std::string> ProgressCheck::OwnableGuns() const {
    std::set<GunsList> guns = gunsOnSale;
    guns.insert(gunsFound.begin(), gunsFound.end());
    for (const auto& [schematic, gun] : schematics) {
        if (gun != GunsList::none && PartsFor(schematic) >= schematic.count) guns.insert(gun);
    }
    std::vector<std::string> names;
    const Shop::Xml::Shop start = Shop::Xml::Shop::Default();
    for (const Shop::Xml::Gun& gun : start.weapons->guns) names.push_back(gun.name);
    for (const GunsList gun : guns) names.push_back(ToText(gun));
    return names;
}

/// An achievement that asks for others can be earned when they all can; `asked` breaks a ring of such.
bool ProgressCheck::CanEarn(AchieveNames name, std::set<AchieveNames>& asked) const {
    if (!asked.insert(name).second) return false;
    const bool canEarn = std::ranges::any_of(
        triggers, [&](const auto& trigger) { return trigger->achievement == name && CanAward(*trigger, asked); });
    asked.erase(name);
    return canEarn;
}

bool ProgressCheck::CanAward(const AchieveTrigger& trigger, std::set<AchieveNames>& asked) const {
    if (const auto* check = dynamic_cast<const AchievePartsCheck*>(&trigger)) return check->IsMetBy(AllPartNames());
    if (const auto* check = dynamic_cast<const AchieveGunsCheck*>(&trigger)) return check->IsMetBy(OwnableGuns());
    if (const auto* check = dynamic_cast<const AchieveIKnowEveryCorner*>(&trigger)) {
        const auto& corners = check->Corners();
        return !corners.empty() &&
               std::ranges::all_of(corners, [&](AchieveNames corner) { return CanEarn(corner, asked); });
    }
    return true;
}

int ProgressCheck::PartsFor(const Shop::Xml::ShemaUnit& schematic) const {
    const auto found = fullRecords.find(schematic.levelName);
    return found != fullRecords.end() && found->second.type == schematic.type ? found->second.collected() : 0;
}

}  // namespace Varnel::Play
