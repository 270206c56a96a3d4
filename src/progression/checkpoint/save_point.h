#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/camera/bg_move.h"
#include "player/guy/data_guy_property.h"
#include "progression/map/run.h"

namespace Varnel::Game {

/// The saved game: a checkpoint, the start of a level, or the placeholder for neither.
struct SavePoint {
    static constexpr std::string_view DATA_MAP = "/Data/spd.xml";

    static void Describe(Document<SavePoint>& doc);

    /// None when nothing readable is stored.
    static std::optional<SavePoint> Load();
    // Each of these replaces the stored document, and answers whether it reached the disk.
    static bool SavePointDefault();
    static bool SavePointOnlyLevel(const std::string& level);
    bool SaveToXml() const;

    Count coinsCollected;
    std::string levelName;
    /// The grenades of the player who passed the checkpoint. Everyone comes back with as many.
    int grenadeCurrentThrow = 0;
    Vec2 toPosition{0};
    Vec2 cameraToPosition{0};
    std::string teleportName;
    /// The camera's limit zone.
    std::string moveLimitZone;
    /// Where the document names the zone, or would, in a record that was read.
    std::optional<XmlPlace> moveLimitZonePlace;
    std::vector<BgMove::Datas> allBgMove;
    std::vector<DataGuyProperty> guyData;
    Run::Weapons currentWeaponsCollected;
    Run::Blueprints currentBlueprintCollected;
    /// Only `levelName` matters: the level is played from its start.
    bool isOnlyLoadLevel = false;
    /// There is no game to continue.
    bool isDefault = false;
};

}  // namespace Varnel::Game
