/*
 * Checks which level a campaign zone selects and which save records can be continued. The save
 * tests write a SavePoint, ask the SaveDatasManager whether it counts, and look whether continuing
 * creates a SavePointData. The manager is loaded with the "start" scene and used again in "menu",
 * where the campaign lists the levels. Real checkpoints come from CheckpointsOf, which reads them
 * from the packaged levels.
 */
#include "ui/main_menu/campaign.h"

#include "level/teleports/tele_between_points.h"
#include "platform/scene/world.h"
#include "progression/checkpoint/save_datas_manager.h"
#include "progression/checkpoint/save_point_data.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

using CampaignTest = EngineTest;

// Reads a setting by its name through the component's description. The dynamic_cast to void* gives
// the start of the most derived object, which can differ from the address of its Component base;
// the owner that comes back is the base for the setting's own address.
Value SettingOf(Component& component, std::string_view name) {
    const Bound<SettingInfo> setting = component.Description().FindSetting(dynamic_cast<void*>(&component), name);
    return setting.info->kind.get(setting.info->Address(setting.owner));
}

/// What each checkpoint teleport of a level records, read from the level as it is built: where the players go, and the
/// camera.
std::vector<SavePoint> CheckpointsOf(const std::string& level) {
    std::vector<SavePoint> checkpoints;
    for (const Ref<TeleBetweenPoints>& teleport :
         World::Current().Library().SceneTree(level).GetAllInTree<TeleBetweenPoints>()) {
        if (!std::get<bool>(SettingOf(*teleport, "checkPoint"))) continue;
        SavePoint& record = checkpoints.emplace_back();
        record.levelName = level;
        // With the player sent to x = 12 by a setting of 2, the origin is at 10; a camera setting
        // of 4 then gives 12 - 2 + 4 = 14.
        record.toPosition = teleport->GuyTeleportPosition();
        // Both places count from the same origin.
        record.cameraToPosition = record.toPosition - std::get<Vec2>(SettingOf(*teleport, "guyTeleportPosition")) +
                                  std::get<Vec2>(SettingOf(*teleport, "cameraTeleportPosition"));
    }
    return checkpoints;
}

// By number the order is 2, 10, 11, and 11 cannot be pressed, so 10 is the last one open. Ordered
// as text, "level 2" would come last and be selected instead.
TEST_F(CampaignTest, AZoneOrdersItsLevelsByNumberAndSkipsWhatIsNoLevel) {
    Load(R"(
        <object name="zone"><Zone/>
          <object name="buttons">
            <object name="level 10"><Button/></object>
            <object name="level 11"><Button interactable="false"/></object>
            <object name="level 2"><Button/></object>
            <object name="level 12"/>
            <object name="level 99999999999"><Button/></object>
            <object name="extra"><Button/></object>
          </object>
        </object>)");
    EXPECT_EQ(At<Zone>("zone").selected()->Object().Name(), "level 10");
    // One error each for "level 12" without a Button, the number too large for a 32-bit int, and
    // "extra" without a number.
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(CampaignTest, OnlyALevelOfTheCampaignCanBeContinued) {
    Load(R"(<object template="managers/saves"/>)", "start");
    SavePoint::SavePointOnlyLevel("level_1");
    EXPECT_FALSE(SaveDatasManager::instance()->isSavePoint()) << "with no campaign in the scene";

    Load(R"(<object name="screen"><Canvas/><object template="menu/campaign"/></object>)", "menu");
    SaveDatasManager& saves = *SaveDatasManager::instance();
    // Each name is tried as a full record and as a level-only one. Continuing is called although
    // the record does not count, and must still leave no SavePointData behind.
    for (const char* level : {"", "no_such_level", "../project", "menu_main", "boot", "versus_1", "storehouse",
                              "ending", "interlude", "coop_1a"}) {
        SavePoint record;
        record.levelName = level;
        record.SaveToXml();
        EXPECT_FALSE(saves.isSavePoint()) << level;
        saves.OnLoadContinue();
        EXPECT_FALSE(SavePointData::instance()) << level;
        SavePoint::SavePointOnlyLevel(level);
        EXPECT_FALSE(saves.isSavePoint()) << level;
    }

    // A level-only record can be continued but holds no place to return to, so no SavePointData
    // appears. The full checkpoint after it does create one.
    SavePoint::SavePointOnlyLevel("level_1");
    EXPECT_TRUE(saves.isSavePoint());
    saves.OnLoadContinue();
    EXPECT_FALSE(SavePointData::instance());

    CheckpointsOf("level_7").at(0).SaveToXml();
    EXPECT_TRUE(saves.isSavePoint());
    saves.OnLoadContinue();
    EXPECT_TRUE(SavePointData::instance());
}

TEST_F(CampaignTest, EveryCheckpointOfTheCampaignCanBeContinued) {
    Load(R"(<object template="managers/saves"/>)", "start");
    Load(R"(<object name="screen"><Canvas/><object template="menu/campaign"/></object>)", "menu");
    const SaveDatasManager& saves = *SaveDatasManager::instance();
    for (int number = 1; number <= 7; ++number) {
        const std::string level = fmt::format("level_{}", number);
        const std::vector<SavePoint> checkpoints = CheckpointsOf(level);
        // Without this check a level with no checkpoints would pass, as the inner loop would never
        // run.
        EXPECT_FALSE(checkpoints.empty()) << level;
        for (const SavePoint& checkpoint : checkpoints) {
            SCOPED_TRACE(fmt::format("{} {}", level, ToText(checkpoint.toPosition)));
            EXPECT_TRUE(checkpoint.SaveToXml());
            EXPECT_TRUE(saves.isSavePoint());
            // Resets the record between rounds, so that an earlier checkpoint cannot answer
            // isSavePoint for the next.
            SavePoint::SavePointDefault();
        }
    }
}

}  // namespace
}  // namespace Varnel::Game
