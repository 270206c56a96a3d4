#include "ui/main_menu/campaign.h"

#include "progression/checkpoint/save_datas_manager.h"
#include "progression/checkpoint/save_point_data.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

using CampaignTest = EngineTest;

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
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(CampaignTest, OnlyALevelOfTheCampaignCanBeContinued) {
    Load(R"(<object template="managers/saves"/>)", "start");
    SavePoint::SavePointOnlyLevel("level_1");
    EXPECT_FALSE(SaveDatasManager::instance()->isSavePoint()) << "with no campaign in the scene";

    Load(R"(<object name="screen"><Canvas/><object template="menu/campaign"/></object>)", "menu");
    SaveDatasManager& saves = *SaveDatasManager::instance();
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

    SavePoint::SavePointOnlyLevel("level_1");
    EXPECT_TRUE(saves.isSavePoint());
    saves.OnLoadContinue();
    EXPECT_FALSE(SavePointData::instance());

    SavePoint checkpoint;
    checkpoint.levelName = "level_7";
    checkpoint.SaveToXml();
    EXPECT_TRUE(saves.isSavePoint());
    saves.OnLoadContinue();
    EXPECT_TRUE(SavePointData::instance());
}

}  // namespace
}  // namespace Varnel::Game
