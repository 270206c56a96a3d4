/*
 * Keeps one checkpoint record across scene loads and applies it whenever its level comes back.
 * MakeCheckpoint fills a record or takes a stored one, and Replace swaps it in for the previous
 * one. OnSceneLoaded then restores players, run and camera from it, or destroys the object if
 * another level has loaded. The record sits behind a shared pointer, since a restored run points
 * into it and may outlive this object.
 */
#include "progression/checkpoint/save_point_data.h"

#include <algorithm>

#include "core/camera/camera_look_player.h"
#include "core/common/tags.h"
#include "player/guy/guy.h"
#include "progression/map/map_manager.h"

namespace Varnel::Game {

VARNEL_REGISTER(SavePointData);

namespace {

constexpr float LAYER_RECORDING_DELAY_SECONDS = 1;

std::vector<Ref<Guy>> AllPlayers() {
    std::vector<Ref<Guy>> players;
    for (const Ref<SceneObject>& tagged : Scene::FindAllByTag(Tags::TAG_PLAYER)) {
        if (const Ref<Guy> guy = tagged->Get<Guy>()) players.push_back(guy);
    }
    return players;
}

}  // namespace

void SavePointData::Describe(Type<SavePointData>& type) {
    type.NotPlaced().Readable("teleportName", [](SavePointData& self) { return self.Record().teleportName; });
}

SavePointData& SavePointData::MakeCheckpoint(Vec2 toPosition, Vec2 cameraToPosition, const std::string& teleportName,
                                             const std::string& zone, std::vector<Ref<BgMove>> bgs,
                                             int grenadeCurrentThrow, bool saveToFile) {
    SavePoint record;
    record.levelName = Scene::Name();
    record.toPosition = toPosition;
    record.cameraToPosition = cameraToPosition;
    record.teleportName = teleportName;
    record.moveLimitZone = zone;
    record.grenadeCurrentThrow = grenadeCurrentThrow;
    record.guyData = findGuyDatas();
    // Without a map manager the run's part of the record keeps its defaults.
    if (const Ref<MapManager> map = MapManager::instance()) {
        record.coinsCollected = map->currentCollectedCoins();
        record.currentWeaponsCollected = map->currentCollectedWeapons();
        record.currentBlueprintCollected = map->currentCollectedBlueprints();
    }
    SavePointData& checkpoint = Replace(std::move(record));
    // The layers are left to a routine of the new object, so this returns while allBgMove is still
    // empty and the record is not yet saved.
    checkpoint.Start(checkpoint.RecordLayers(std::move(bgs), saveToFile));
    return checkpoint;
}

Ref<SavePointData> SavePointData::MakeCheckpoint(const SavePoint& record) {
    if (record.isOnlyLoadLevel || record.isDefault) return nullptr;
    return &Replace(record);
}

std::vector<DataGuyProperty> SavePointData::findGuyDatas() {
    std::vector<DataGuyProperty> records;
    for (const Ref<Guy>& guy : AllPlayers()) records.push_back(guy->data());
    return records;
}

bool SavePointData::MoveToCameraPositon(Vec2 cameraToPosition, const std::string& moveLimitZone,
                                        std::span<const BgMove::Datas> allBgMove) {
    // Starts true so that a scene without a main camera, or a camera without a follower, counts as
    // held and TeleportCamera logs no warning.
    bool isHeld = true;
    if (const Ref<SceneObject> camera = Scene::FindByTag(Tags::TAG_MAIN_CAMERA)) {
        const Ref<CameraLookPlayer> follower = camera->Require<CameraLookPlayer>();
        if (follower) isHeld = follower->OnTeleportPosition(cameraToPosition, moveLimitZone);
    }
    if (allBgMove.empty()) return isHeld;

    const std::vector<Ref<BgMove>> layers = Scene::FindAll<BgMove>();
    for (const BgMove::Datas& saved : allBgMove) {
        // Layers are matched by object name, and a record that finds no layer of its name is
        // skipped.
        const auto layer = std::ranges::find(layers, saved.name, [](Ref<BgMove> bg) { return bg->Object().Name(); });
        if (layer == layers.end()) continue;
        (*layer)->SetTargetCameraPosition(cameraToPosition);
        (*layer)->SetDatas(saved);
    }
    return isHeld;
}

bool SavePointData::IsLockGgForWrite(const BgMove& layer) const {
    // A layer is locked once its name is in the record of the level being played. In a checkpoint
    // just made, that is not before RecordLayers has appended it.
    return IsOfCurrentLevel() &&
           std::ranges::count(savePoint->allBgMove, layer.Object().Name(), &BgMove::Datas::name) > 0;
}

void SavePointData::OnCreate() {
    SingleDontDestroy::OnCreate();
    // The base call may have destroyed this instance, and then the provider must not be pointed at
    // it.
    if (!IsDestroyed()) provider<ISavedLayers> = this;
}

void SavePointData::OnSceneLoaded() {
    // The record's level decides, not the scene in which the object was made, so a checkpoint
    // created in the menu for a continued game survives the load of its level.
    if (!IsOfCurrentLevel()) {
        DestroySingleton();
        return;
    }
    OnResulection();
    RestoreCurrentCollectedMap();
    TeleportCamera();
}

SavePointData& SavePointData::Replace(SavePoint record) {
    // The previous one goes first, so that the new component is not a second instance of the
    // singleton when it is created.
    if (const Ref<SavePointData> previous = instance()) previous->DestroySingleton();
    auto& checkpoint = Scene::Create(fmt::format(SAVE_POINT_DATA_NAME, Scene::Name())).Add<SavePointData>();
    *checkpoint.savePoint = std::move(record);
    return checkpoint;
}

// The layers are taken by value because the coroutine goes on after MakeCheckpoint has returned,
// when a reference to its argument would dangle.
Routine SavePointData::RecordLayers(std::vector<Ref<BgMove>> bgs, bool saveToFile) {
    co_await Wait(LAYER_RECORDING_DELAY_SECONDS);
    // The layers are gone if the level has been reloaded meanwhile.
    for (const Ref<BgMove>& layer : bgs) {
        if (layer) savePoint->allBgMove.push_back(layer->datas());
    }
    if (saveToFile) savePoint->SaveToXml();
}

void SavePointData::OnResulection() const {
    for (const Ref<Guy>& guy : AllPlayers()) {
        // Name and id must both match. A player without a record, say id 2 when only id 1 was
        // recorded, is left as he is.
        const auto record = std::ranges::find_if(savePoint->guyData, [&guy](const DataGuyProperty& data) {
            return data.guyName == guy->Object().Name() && data.guyId == guy->id;
        });
        if (record == savePoint->guyData.end()) continue;
        guy->OnResulection({savePoint->toPosition, 0}, *record, savePoint->grenadeCurrentThrow);
    }
}

void SavePointData::RestoreCurrentCollectedMap() const {
    const Ref<MapManager> map = MapManager::instance();
    if (!map) return;
    Run run;
    run.coins = savePoint->coinsCollected;
    // This pointer shares ownership of the whole record but points at its weapons. The record
    // therefore lives as long as the run holds it, and a change made through the pointer is a
    // change to the record.
    run.weapons = {savePoint, &savePoint->currentWeaponsCollected};
    // A checkpoint that was passed without parts keeps none of those found later.
    Run::Blueprints& parts = savePoint->currentBlueprintCollected;
    if (!parts.empty()) run.blueprints = {savePoint, &parts};
    map->TakeOverRun(run);
}

void SavePointData::TeleportCamera() {
    if (MoveToCameraPositon(savePoint->cameraToPosition, savePoint->moveLimitZone, savePoint->allBgMove)) return;
    // A checkpoint made here names a zone of the teleport's, which told of it when it moved the camera. One that was
    // read names a zone of the document's, told once, whatever the reloads.
    if (const std::optional<XmlPlace> place = std::exchange(savePoint->moveLimitZonePlace, std::nullopt)) {
        Log::Warning("{}:{}: {} has no camera limit \"{}\", so the camera goes unconfined", place->file, place->line,
                     savePoint->levelName, savePoint->moveLimitZone);
    }
}

}  // namespace Varnel::Game
