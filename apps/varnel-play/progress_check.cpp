#include "progress_check.h"

#include <fmt/format.h>

#include <algorithm>

#include "progression/blueprints/blueprint_collect.h"
#include "progression/shop/screen/wares.h"

namespace Varnel::Play {

using namespace Game;

void ProgressCheck::Note(const std::string& sceneName, const SceneObject& scene) {
    std::ranges::copy(scene.GetAllInTree<AchieveTrigger>(), std::back_inserter(triggers));
    for (const auto& item : scene.GetAllInTree<CurrentSchematicsBuy>()) schematics.push_back(item->shemaUnit);
    for (const auto& pickup : scene.GetAllInTree<BlueprintCollect>()) {
        const BlueCollections part = pickup->Part();
        Blueprint& record = fullRecords.try_emplace(sceneName, Blueprint::MakeNewBlueprint(part.type)).first->second;
        record.AddCollected({&part, 1});
    }
}

std::vector<std::string> ProgressCheck::Shortfalls() const {
    std::vector<std::string> shortfalls;
    for (const Shop::Xml::ShemaUnit& schematic : schematics) {
        if (const int parts = PartsFor(schematic); parts < schematic.count) {
            shortfalls.push_back(fmt::format("A schematic needs {} {} parts from {}, which has {}", schematic.count,
                                             ToText(schematic.type), schematic.levelName, parts));
        }
    }

    std::vector<std::string> outOfReach;
    for (const AchieveNames name : EnumValues<AchieveNames>()) {
        const auto awardsIt = [&](const auto& trigger) { return trigger->achievement == name && CanAward(*trigger); };
        if (std::ranges::none_of(triggers, awardsIt)) outOfReach.push_back(ToText(name));
    }
    if (!outOfReach.empty()) shortfalls.push_back(fmt::format("No scene can award {}", fmt::join(outOfReach, ", ")));
    return shortfalls;
}

std::vector<std::string> ProgressCheck::AllPartNames() const {
    std::vector<std::string> names;
    for (const auto& [level, record] : fullRecords) std::ranges::copy(record.names, std::back_inserter(names));
    return names;
}

bool ProgressCheck::CanAward(const AchieveTrigger& trigger) const {
    const auto* partsCheck = dynamic_cast<const AchievePartsCheck*>(&trigger);
    return !partsCheck || partsCheck->IsMetBy(AllPartNames());
}

int ProgressCheck::PartsFor(const Shop::Xml::ShemaUnit& schematic) const {
    const auto found = fullRecords.find(schematic.levelName);
    return found != fullRecords.end() && found->second.type == schematic.type ? found->second.collected() : 0;
}

}  // namespace Varnel::Play
