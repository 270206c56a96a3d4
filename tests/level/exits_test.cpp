/*
 * Puts a player into a level exit, lets time run, and checks which scene follows and what is
 * carried or stored. StandIn builds the level around the exit under test and collects five coins,
 * the amount that later checks start from. For the co-op exits a recording component can take the
 * place of the party and its cash.
 */
#include "level/exits/co_op_snapshot.h"
#include "level/exits/services.h"
#include "progression/checkpoint/save_point.h"
#include "progression/progression_test.h"

namespace Varnel::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Serves as both party and purse and writes both kinds of call into one list, so that their order
// can be checked too.
class StandInParty : public Component, public ICoOpParty, public ICoOpCash {
public:
    void SetMultiLevel(const std::string& sceneName) override { calls.push_back(sceneName); }
    void CarryCash(const std::string& sceneName, int cash) override {
        calls.push_back(fmt::format("{} with {}", sceneName, cash));
    }
    int cashCount() const override { return 8; }

    std::vector<std::string> calls;
};

class ExitTest : public ProgressionTest {
protected:
    /// Longer than a fade, the quiet after it and the retries of a save.
    static constexpr float LEAVING_SECONDS = 7;

    /// Starts a level whose player stands in that exit, with five coins collected.
    void StandIn(const std::string& exit) {
        Boot();
        // The exits load these scenes by name, so the files must exist before the player leaves.
        AddFile("scenes/hill.xml", "<scene/>");
        AddFile("scenes/camp.xml", "<scene/>");
        Load(R"(<object template="managers/input"/><object template="pool/all"/>
                <object template="ground/solid" zone="yard" position="-5 0" size="10 1"/>
                <object template="crew/blue" position="0 0.69"/>)" +
             exit);
        TheMap().OnCollectCoins(5);
    }
};

TEST_F(ExitTest, AQuietExitStoresTheNextLevelToContinueButNotTheRun) {
    StandIn(R"(<object template="route/exit_quiet" to="camp" saves="true" next="hill"/>)");
    // The two waits bracket the exit's delay: still here after 2.3 seconds, gone by 3.3.
    Seconds(2.3f);
    EXPECT_EQ(Scene::Name(), "test");
    Seconds(1);
    EXPECT_EQ(Scene::Name(), "camp");
    // The player goes on to camp, but the continue point names hill, the exit's "next".
    EXPECT_EQ(SavePoint::Load()->levelName, "hill");
    EXPECT_TRUE(SavePoint::Load()->isOnlyLoadLevel);
    EXPECT_TRUE(TheMap().allLevelsFinish().empty());
    EXPECT_EQ(TheMap().currentCollectedCoins(), 0);
}

TEST_F(ExitTest, AContinuePointThatCannotBeStoredDoesNotHoldTheLevel) {
    StandIn(R"(<object template="route/exit_quiet" to="camp" saves="true" next="hill"/>)");
    // Makes storing the continue point fail. The exit gives up after its retries, logs one error
    // and still leaves.
    Store::Current().Protect(SavePoint::DATA_MAP);
    Seconds(LEAVING_SECONDS);
    EXPECT_EQ(Scene::Name(), "camp");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be stored")));
}

TEST_F(ExitTest, ACoOpRunIsCarriedIntoTheNextLevelAndThroughItsReloads) {
    StandIn(R"(<object template="route/exit_coop_quiet" next="hill"/>)");
    StandInParty& party = Scene::Create("party").Add<StandInParty>();
    // The party has to outlive the change of scene, since the providers keep pointing at it.
    party.Object().Persist();
    provider<ICoOpParty> = &party;
    provider<ICoOpCash> = &party;
    Seconds(LEAVING_SECONDS);
    EXPECT_EQ(Scene::Name(), "hill");
    // The level is announced before the cash, and the 8 comes from cashCount.
    EXPECT_THAT(party.calls, ElementsAre("hill", "hill with 8"));

    TheMap().OnCollectCoins(10);
    TheMap().OnCollectGun("saw");
    Load("", "hill");
    // Reloading drops the 10 coins collected here and goes back to the 5 brought along, while the
    // gun found here is kept.
    EXPECT_EQ(TheMap().currentCollectedCoins(), 5);
    EXPECT_THAT(TheMap().currentCollectedWeapons(), ElementsAre("saw"));

    // Loading a different level ends the carrying, and its instance is gone a frame later.
    Load("", "camp");
    Frames();
    EXPECT_FALSE(TeleBtwQuietCoOpStarter::instance());
}

TEST_F(ExitTest, ACoOpExitLeadsOnEvenWithoutAParty) {
    StandIn(R"(<object template="route/exit_coop_quiet" next="hill"/>)");
    Seconds(LEAVING_SECONDS);
    EXPECT_EQ(Scene::Name(), "hill");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no co-op party")));
}

}  // namespace
}  // namespace Varnel::Game
