#include "platform/services/stand_ins.h"
#include "platform/storage/store.h"
#include "progression/achievements/achieve_local.h"
#include "progression/achievements/steam_achieve_manager.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

using enum AchieveNames;

class AchievementsTest : public EngineTest {
protected:
    void LoadManagers() {
        Load(R"(<object template="managers/achievements"/><object template="managers/map"/>
                <object template="managers/shop"/>)");
        // The subscription belongs to the instance that Load has just created, so it has to follow
        // Load and is made again after each Restart.
        Manager().evtSetAchievement.Add(&Manager(), [this](AchieveNames name) { announced.push_back(name); });
        Frames(3);
    }

    static SteamAchieveManager& Manager() { return *SteamAchieveManager::instance(); }

    std::vector<AchieveNames> announced;
};

TEST_F(AchievementsTest, AnAwardIsAnnouncedOnceAndOutlivesTheRun) {
    LoadManagers();
    Manager().OnAchieve(KXKillMe);
    Manager().OnAchieve(KXKillMe);
    EXPECT_EQ(announced, std::vector{KXKillMe});

    Restart();
    LoadManagers();
    EXPECT_TRUE(Manager().IsAchieve(KXKillMe));
    EXPECT_FALSE(Manager().IsAchieve(KXWellDone));
}

TEST_F(AchievementsTest, AnUnreadableListIsSetAside) {
    // The text ends inside an open element, so even the award it names must not count.
    const std::string key(AchieveLocal::DATA_MAP), broken = "<achievements><achieve>KXKillMe";
    Store::Current().Write(key, broken);
    LoadManagers();
    EXPECT_FALSE(Manager().IsAchieve(KXKillMe));
    EXPECT_EQ(Store::Current().Read(key + ".unreadable"), broken);
}

TEST_F(AchievementsTest, RecordsSurviveSecondStatisticsAndCanBeReset) {
    StandInStorefront& storefront = StandInStorefront::Install();
    storefront.unknown = {"ACHI_RW_KILLME"};
    LoadManagers();
    const auto records = Manager().allAchievements();
    ASSERT_EQ(records.size(), 63u);
    storefront.RequestStats();
    // A second arrival of statistics must neither double nor drop the 63 records.
    Frames(2);
    EXPECT_EQ(Manager().allAchievements(), records);

    bool wasSent = false;
    Manager().OnAchieve(PragCourious, [&] { wasSent = true; });
    Manager().OnAchieve(KXKillMe);
    Seconds(1.1f);
    EXPECT_TRUE(wasSent);
    // KXKillMe was awarded too, but its storefront name is listed as unknown, so it is missing
    // here and still held locally.
    EXPECT_EQ(storefront.achieved, std::set<std::string>{"ACHI_PRAG_COURIOUS"});
    EXPECT_TRUE(Manager().IsAchieve(KXKillMe));

    Manager().OnReset(records.front());
    Seconds(1.1f);
    EXPECT_TRUE(storefront.achieved.empty());
    EXPECT_FALSE(AchieveLocal::instance()->IsAchievementExist("PragCourious"));
}

TEST_F(AchievementsTest, ChecksJudgeTheStoredProgress) {
    // Two stored names count as two keys, so a maximum of 2 is met and 3 is not. The row with p10
    // must pass although only p1 and p2 are stored, so an exact comparison of names would break
    // it.
    Store::Current().Write("/Data/map.xml", R"(<map><level name="a"><blueprint type="zigZag">
                                                 <names>p1</names><names>p2</names></blueprint></level></map>)");
    LoadManagers();
    Manager().OnAchieve(KXKillMe);
    const std::pair<std::string, bool> cases[] = {
        {"AchieveFirstKey", true},
        {R"(AchieveAllKeys allKeysCountMax="2")", true},
        {R"(AchieveAllKeys allKeysCountMax="3")", false},
        {R"(AchieveAllBlueprints allBlueprints="p10, p2")", true},
        {R"(AchieveAllBlueprints allBlueprints="p1, p3")", false},
        {R"(AchieveAllWeapons allGuns="uzi, heavy")", true},
        {R"(AchieveAllWeapons allGuns="uzi, saw")", false},
        {R"(AchieveTakeNewGun basicGuns="uzi")", true},
        {R"(AchieveTakeNewGun basicGuns="uzi, heavy")", false},
        {R"(AchieveIKnowEveryCorner cornersAchieve="KXKillMe")", true},
        {R"(AchieveIKnowEveryCorner cornersAchieve="KXKillMe, KXWellDone")", false},
        {"AchieveIKnowEveryCorner", false},
    };
    for (const auto& [check, isAwarded] : cases) {
        // All cases share one achievement, so an award left from the case before would make a
        // false case look true.
        AchieveLocal::instance()->RemoveAchieve("KXAmmore");
        Load("<object><" + check + R"( achievement="KXAmmore"/></object>)");
        Seconds(0.2f);
        EXPECT_EQ(Manager().IsAchieve(KXAmmore), isAwarded) << check;
    }
}

}  // namespace
}  // namespace Varnel::Game
