/*
 * Plays through levels, checkpoints and shop scenes to check what a run keeps, restores and shows.
 * Boot starts the lasting managers, and each later Load stands for entering or replaying a level,
 * with the scene's name as the level's name. Checkpoint state survives a reload of the same scene
 * and is dropped when another one loads. Some effects need time to pass, so the order of Load,
 * action and waiting is part of what is tested.
 */
#include <limits>

#include "core/camera/zone_limitation.h"
#include "platform/render/text.h"
#include "progression/checkpoint/save_point_data.h"
#include "progression/progression_test.h"

namespace Varnel::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RunTest = ProgressionTest;

TEST_F(RunTest, AReplayReplacesTheCoinsAndPaysAgain) {
    Boot();
    // The second run replaces the level's 12 coins with 5, but both payments reach the shop: 12 +
    // 5 = 17.
    for (const int coins : {12, 5}) {
        Load("", "cave");
        TheMap().OnCollectCoins(coins);
        TheMap().FinishLevel();
        EXPECT_EQ(TheMap().currentCollectedCoins(), 0);
        EXPECT_EQ(TheMap().coinsCollect(), coins);
    }
    EXPECT_EQ(TheMap().allLevelsFinish().size(), 1u);
    EXPECT_EQ(TheShop().allCollectedCoints(), 17);

    constexpr int MOST = std::numeric_limits<int>::max();
    // With 17 already there, the plain sum would overflow an int, so the total has to stop at the
    // maximum.
    TheShop().OnAddedCoins(MOST);
    EXPECT_EQ(TheShop().allCollectedCoints(), MOST);
}

TEST_F(RunTest, ACheckpointKeepsLaterGunsButNotLaterCoinsUntilAnotherSceneLoads) {
    Boot();
    Load("", "cave");
    TheMap().OnCollectCoins(3);
    // The three coins collected so far belong to the checkpoint; what follows comes after it.
    SavePointData::MakeCheckpoint({}, {}, "gate", "main", {}, 0, false);
    TheMap().OnCollectGun("mini");

    // The first reload drops mini. A gun taken after that reload, saw, is still held after the
    // next one, while the 10 later coins are lost and the count returns to 3.
    Load("", "cave");
    EXPECT_THAT(TheMap().currentCollectedWeapons(), IsEmpty());
    TheMap().OnCollectGun("saw");
    TheMap().OnCollectCoins(10);

    Load("", "cave");
    EXPECT_THAT(TheMap().currentCollectedWeapons(), ElementsAre("saw"));
    EXPECT_EQ(TheMap().currentCollectedCoins(), 3);

    Load("", "hill");
    EXPECT_FALSE(SavePointData::instance());
    EXPECT_THAT(TheMap().currentCollectedWeapons(), IsEmpty());
    EXPECT_EQ(TheMap().currentCollectedCoins(), 0);
}

TEST_F(RunTest, ACheckpointRestoresTheLayersUnlessAReloadComesBeforeTheirRecording) {
    const std::string level = R"(
        <object template="camera/rig"/>
        <object name="limits"><ZoneLimitation/><object name="main" template="camera/line"/></object>
        <object name="far"><BgMove/></object>)";
    Boot();
    // Without an early reload, the layer's place at 7 is recorded and restored. With one, the
    // layer is back at 0 before the recording, so the last load shows 0, although the checkpoint
    // itself is stored in both passes.
    for (const bool isReloadedEarly : {false, true}) {
        Load(level, "cave");
        At("far").SetPosition2D({7, 0});
        // Clears the stored checkpoint of the pass before, so that isDefault can be false below
        // only through the new one.
        SavePoint::SavePointDefault();
        SavePointData::MakeCheckpoint({}, {}, "gate", "main", Scene::FindAll<BgMove>(), 0, true);
        if (isReloadedEarly) Load(level, "cave");
        Seconds(1.1f);
        EXPECT_FALSE(SavePoint::Load().value().isDefault);

        Load(level, "cave");
        EXPECT_FLOAT_EQ(At("far").Position().x, isReloadedEarly ? 0 : 7);
    }
}

TEST_F(RunTest, AStoredCheckpointThatNamesAZoneItsLevelLacksSaysWhereOnce) {
    const std::string level = R"(
        <object template="camera/rig"/>
        <object name="limits"><ZoneLimitation/><object name="main" template="camera/line"/></object>)";
    std::vector<std::string> warnings;
    const Log::Listener told([&warnings](Log::Level kind, std::string_view text) {
        if (kind == Log::Level::warning) warnings.emplace_back(text);
    });
    Boot();
    // The zone stands on the third line, which is the line the warning has to give. The level
    // named cave is not packaged, so the record still loads.
    Put("/Data/spd.xml",
        "<savePoint>\n<levelName>cave</levelName>\n<moveLimitZone>cellar</moveLimitZone>\n</savePoint>");
    SavePointData::MakeCheckpoint(SavePoint::Load().value());
    // Each reload meets the missing zone again and leaves the camera without one, yet only one
    // warning may appear.
    for (int reload = 0; reload < 3; ++reload) {
        Load(level, "cave");
        EXPECT_EQ(At<ZoneLimitation>("limits").CurrentName(), "");
    }
    EXPECT_THAT(warnings,
                ElementsAre("/Data/spd.xml:3: cave has no camera limit \"cellar\", so the camera goes unconfined"));
}

TEST_F(RunTest, TheStorehouseShowsWhatIsOwned) {
    // The cave has both parts of the sheet, so it shows all. The hill has a and a name the sheet
    // lacks, so it shows a alone, and the pit has no parts and stays hidden.
    Put("/Data/map.xml", R"(<map>
        <level name="cave"><blueprint type="zigZag"><names>a</names><names>b</names></blueprint></level>
        <level name="hill"><blueprint type="zigZag"><names>a</names><names>unknown</names></blueprint></level>
        <level name="pit"/></map>)");
    AddFile("templates/sheet.xml", R"(<object active="false"><BlueprintLevelCollect/><object name="a" active="false"/>
        <object name="b" active="false"/><object name="all" active="false"/></object>)");
    Boot();
    Load(R"(
        <object name="board"><BlueprintShopManager/>
          <object name="cave" template="sheet"/><object name="hill" template="sheet"/><object name="pit" template="sheet"/>
        </object>
        <object name="rack"><FxShowCollectedGuns/><object name="uzi" active="false"/><object name="saw" active="false"/></object>
        <object name="room"><FxFurnishingShow/><object name="sofa" active="false"/></object>
        <object name="till"><TextMesh/><FxTxtMeshCashCount/></object>)");
    Frames();
    for (const char* shown : {"board/cave/all", "board/hill/a", "rack/uzi"}) EXPECT_TRUE(At(shown).IsActive()) << shown;
    for (const char* hidden : {"board/hill/all", "board/pit", "rack/saw", "room/sofa"}) {
        EXPECT_FALSE(At(hidden).IsActive()) << hidden;
    }

    TheShop().OnAddedCoins(40);
    TheShop().OnAddedFurnshingUnit({"sofa", ""});
    // The purchases come after the scene has loaded, so the displays need time to follow them.
    Seconds(2.1f);
    EXPECT_TRUE(At("room/sofa").IsActive());
    EXPECT_EQ(At<TextMesh>("till").text, "40");
}

TEST_F(RunTest, OnlyOwnedGunsAreScrapped) {
    Boot();
    // Both guns lie at the origin inside the bin's area, so only ownership tells them apart: uzi
    // is a default gun and saw is not.
    Load(R"(
        <object name="owned" layer="Items"><BoxCollider size="1 1"/><ThrowedGun throwedGun="uzi"/></object>
        <object name="foreign" layer="Items"><BoxCollider size="1 1"/><ThrowedGun throwedGun="saw"/></object>
        <object name="bin"><ShopRemoveGunDetected sizeArea="2 2"/></object>
        <object name="lever" active="false"><ShopRemoveGun gun="heavy"/></object>)");
    Frames(2);
    EXPECT_FALSE(Scene::FindByName("owned"));
    EXPECT_TRUE(Scene::FindByName("foreign"));
    EXPECT_THAT(TheShop().allCollectedGuns(), ElementsAre("heavy"));

    // The lever starts inactive so that heavy is still owned in the checks above. The removal is
    // stored at once, without a call to Save or another frame.
    At("lever").SetActive(true);
    EXPECT_EQ(Shape("/Data/shop.xml"), "<shop><weapons/><allCoins>0</allCoins></shop>");
}

}  // namespace
}  // namespace Varnel::Game
