#include "progression/checkpoint/save_point.h"

#include "core/common/utils.h"
#include "platform/storage/stored_document.h"
#include "progression/checkpoint/level_extent.h"

namespace Varnel::Game {
namespace {

/// How far from its teleport's places a stored checkpoint may stand. The game stores those places themselves, as text
/// that reads back the same, so this only leaves room for rounding; it is as near as a restored player has to be to a
/// teleport's arrival to be taken for it. A place a step away, let alone one below the floor, is refused.
constexpr float CHECKPOINT_REACH = 0.1f;

/// Where `element` of the record was written, or the record itself when it was left out.
const XmlPlace& PlaceOf(const XmlNode& node, std::string_view element) {
    const XmlNode* found = node.Child(element);
    return found ? found->place : node.place;
}

void NoteZonePlace(const XmlNode& node, SavePoint& record) {
    record.moveLimitZonePlace = PlaceOf(node, "moveLimitZone");
}

/// A checkpoint puts the players and the camera where its level can hold them; any other place is a damaged record.
void RequireInItsExtent(const XmlNode& node, const SavePoint& record) {
    const std::optional<Rect> extent = LevelExtent(record.levelName);
    if (!extent) return;
    for (const auto& [name, place] :
         {std::pair{"toPosition", record.toPosition}, {"cameraToPosition", record.cameraToPosition}}) {
        if (extent->Contains(place)) continue;
        PlaceOf(node, name)
            .Fail(fmt::format("{} lies outside {}, which spans {} to {}", ToText(place), record.levelName,
                              ToText(extent->Min()), ToText(extent->Max())));
    }
}

/// Within its level, a checkpoint stands where one of the level's checkpoint teleports sets the player down, with the
/// camera where that teleport puts it: a place elsewhere, even on the level's ground, may leave the players to fall.
/// A level without such teleports is held to its extent alone.
void RequireAtACheckpoint(const XmlNode& node, const SavePoint& record) {
    const std::vector<CheckpointArrival> arrivals = LevelCheckpoints(record.levelName);
    if (arrivals.empty()) return;
    const auto isNear = [](Vec2 place, Vec2 expected) { return glm::distance(place, expected) < CHECKPOINT_REACH; };
    const auto player = std::ranges::find_if(
        arrivals, [&](const CheckpointArrival& arrival) { return isNear(record.toPosition, arrival.player); });
    if (player == arrivals.end()) {
        PlaceOf(node, "toPosition")
            .Fail(fmt::format("{} is where no checkpoint of {} sets the players down", ToText(record.toPosition),
                              record.levelName));
    }
    if (std::ranges::any_of(arrivals, [&](const CheckpointArrival& arrival) {
            return isNear(record.toPosition, arrival.player) && isNear(record.cameraToPosition, arrival.camera);
        })) {
        return;
    }
    PlaceOf(node, "cameraToPosition")
        .Fail(fmt::format("{} is not where the checkpoint at {} of {} puts the camera, {}",
                          ToText(record.cameraToPosition), ToText(player->player), record.levelName,
                          ToText(player->camera)));
}

void RequireInItsLevel(const XmlNode& node, SavePoint& record) {
    if (record.isOnlyLoadLevel || record.isDefault) return;
    RequireInItsExtent(node, record);
    RequireAtACheckpoint(node, record);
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
