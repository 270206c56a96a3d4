#include "progression/checkpoint/save_point.h"

#include "core/common/utils.h"
#include "platform/storage/stored_document.h"
#include "progression/checkpoint/level_extent.h"

namespace Varnel::Game {
namespace {

void NoteZonePlace(const XmlNode& node, SavePoint& record) {
    const XmlNode* zone = node.Child("moveLimitZone");
    record.moveLimitZonePlace = zone ? zone->place : node.place;
}

/// A checkpoint puts the players and the camera where its level can hold them; any other place is a damaged record.
void RequireInItsLevel(const XmlNode& node, SavePoint& record) {
    if (record.isOnlyLoadLevel || record.isDefault) return;
    const std::optional<Rect> extent = LevelExtent(record.levelName);
    if (!extent) return;
    for (const auto& [name, place] :
         {std::pair{"toPosition", record.toPosition}, {"cameraToPosition", record.cameraToPosition}}) {
        if (extent->Contains(place)) continue;
        const XmlNode* element = node.Child(name);
        (element ? element->place : node.place)
            .Fail(fmt::format("{} lies outside {}, which spans {} to {}", ToText(place), record.levelName,
                              ToText(extent->Min()), ToText(extent->Max())));
    }
}

}  // namespace

void SavePoint::Describe(Document<SavePoint>& doc) {
    doc.Root("savePoint")
        .Element("coinsCollected", &SavePoint::coinsCollected)
        .Element("levelName", &SavePoint::levelName)
        .Element("grenadeCurrentThrow", &SavePoint::grenadeCurrentThrow, Utils::RequireCount)
        .Element("toPosition", &SavePoint::toPosition, Utils::RequireInLevel)
        .Element("cameraToPosition", &SavePoint::cameraToPosition, Utils::RequireInLevel)
        .Element("teleportName", &SavePoint::teleportName)
        .Element("moveLimitZone", &SavePoint::moveLimitZone)
        .Element("allBgMove", &SavePoint::allBgMove)
        .Element("guyData", &SavePoint::guyData)
        .Element("currentWeaponsCollected", &SavePoint::currentWeaponsCollected)
        .Element("currentBlueprintCollected", &SavePoint::currentBlueprintCollected)
        .Element("isOnlyLoadLevel", &SavePoint::isOnlyLoadLevel)
        .Element("isDefault", &SavePoint::isDefault)
        .Finish(NoteZonePlace)
        .Finish(RequireInItsLevel);
}

std::optional<SavePoint> SavePoint::Load() { return Stored::Load<SavePoint>(DATA_MAP).record; }

bool SavePoint::SavePointDefault() {
    SavePoint placeholder;
    placeholder.isDefault = true;
    return Stored::Save(DATA_MAP, placeholder);
}

bool SavePoint::SavePointOnlyLevel(const std::string& level) {
    SavePoint start;
    start.levelName = level;
    start.isOnlyLoadLevel = true;
    return Stored::Save(DATA_MAP, start);
}

bool SavePoint::SaveToXml() const {
    SavePoint checkpoint = *this;
    checkpoint.isOnlyLoadLevel = checkpoint.isDefault = false;
    return Stored::Save(DATA_MAP, checkpoint);
}

}  // namespace Varnel::Game
