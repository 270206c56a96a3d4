#include "progression/checkpoint/save_point.h"

#include "core/common/utils.h"
#include "platform/storage/stored_document.h"

namespace Varnel::Game {

void SavePoint::Describe(Document<SavePoint>& doc) {
    doc.Root("savePoint")
        .Element("coinsCollected", &SavePoint::coinsCollected)
        .Element("levelName", &SavePoint::levelName)
        .Element("grenadeCurrentThrow", &SavePoint::grenadeCurrentThrow)
        .Element("toPosition", &SavePoint::toPosition, Utils::RequireInLevel)
        .Element("cameraToPosition", &SavePoint::cameraToPosition, Utils::RequireInLevel)
        .Element("teleportName", &SavePoint::teleportName)
        .Element("moveLimitZone", &SavePoint::moveLimitZone)
        .Element("allBgMove", &SavePoint::allBgMove)
        .Element("guyData", &SavePoint::guyData)
        .Element("currentWeaponsCollected", &SavePoint::currentWeaponsCollected)
        .Element("currentBlueprintCollected", &SavePoint::currentBlueprintCollected)
        .Element("isOnlyLoadLevel", &SavePoint::isOnlyLoadLevel)
        .Element("isDefault", &SavePoint::isDefault);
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
