#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/singleton.h"
#include "progression/checkpoint/save_point.h"

namespace Varnel::Game {

/// The checkpoint in force. It puts the players, the run and the view back after every reload of its level, and
/// removes itself when any other scene loads.
class SavePointData : public SingleDontDestroy<SavePointData>, public ISavedLayers {
public:
    static constexpr std::string_view SAVE_POINT_DATA_NAME = "[SAVE POINT DATA: {0}]";

    static void Describe(Type<SavePointData>& type);

    /// Records the players' gear and the run at once. The layers `bgs` are recorded a second later, when the camera
    /// has arrived, and only then is the checkpoint saved.
    static SavePointData& MakeCheckpoint(Vec2 toPosition, Vec2 cameraToPosition, const std::string& teleportName,
                                         const std::string& zone, std::vector<Ref<BgMove>> bgs, int grenadeCurrentThrow,
                                         bool saveToFile);
    /// For a saved game that is continued. None, and no change, for a record that is no checkpoint.
    static Ref<SavePointData> MakeCheckpoint(const SavePoint& record);

    static std::vector<DataGuyProperty> findGuyDatas();
    /// Places the camera, and those parallax layers that have a record. False when the scene's camera has no limit of
    /// that name to hold it.
    static bool MoveToCameraPositon(Vec2 cameraToPosition, const std::string& moveLimitZone,
                                    std::span<const BgMove::Datas> allBgMove = {});

    const SavePoint& Record() const { return *savePoint; }
    bool IsOfCurrentLevel() const { return savePoint->levelName == Scene::Name(); }
    bool IsLockGgForWrite(const BgMove& layer) const override;

private:
    void OnCreate() override;
    void OnSceneLoaded() override;

    static SavePointData& Replace(SavePoint record);
    Routine RecordLayers(std::vector<Ref<BgMove>> bgs, bool saveToFile);

    void OnResulection() const;
    void RestoreCurrentCollectedMap() const;
    void TeleportCamera();

    /// Shared with a run that has been put back from it.
    std::shared_ptr<SavePoint> savePoint = std::make_shared<SavePoint>();
};

}  // namespace Varnel::Game
