#include "level/pickups/supply_crates.h"
#include "player/gear/jet_pack.h"
#include "player/guy/guy.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

using PickupsTest = EngineTest;

/// A player on the ground, and six units to the right of it the crate that its checkpoint record names.
constexpr std::string_view JET_PACK_LEVEL = R"(<object template="managers/input"/><object template="pool/all"/>
        <object template="ground/solid" zone="yard" position="-5 0" size="20 1"/>
        <object template="crew/blue" name="Guy" position="0 0.69"/>
        <object template="items/jetpack_crate" name="crate" position="6 0"/>)";
const DataGuyProperty JET_PACK_RECORD{.isJet = true, .jetCount = 2, .jetBoxPos = {6, 0}, .guyName = "Guy"};

TEST_F(PickupsTest, ACheckpointRecordWearsTheJetPackOfItsCrateFromTheLoadOnAndTheCrateStaysOpen) {
    // As the checkpoint puts the player back, in the step in which the level is loaded.
    Load(std::string(JET_PACK_LEVEL));
    At<Guy>("Guy").OnResulection({0, 0.69f, 0}, JET_PACK_RECORD, 0);
    const JetPack& jet = *At<Guy>("Guy").mgJet();
    const BoxJetPack& crate = At<BoxJetPack>("crate");
    EXPECT_EQ(jet.fuelCount(), 2);
    EXPECT_EQ(jet.GetJet().Get(), &crate);
    for (int frame = 1; frame <= 10; ++frame) {
        Frames();
        ASSERT_EQ(jet.fuelCount(), 2) << "frame " << frame;
    }
    EXPECT_TRUE(jet.IsActive());
    // Long after its blinking, the crate has not closed again to give a second jetpack.
    Seconds(5);
    EXPECT_FALSE(crate.IsActive());
    EXPECT_EQ(jet.GetJet().Get(), &crate);
}

// Only the opening that follows the checkpoint's finds the jetpack handed over. Closed again by a bound call while
// its jetpack is worn, the crate gives as always: the same player's touch refuels it, and the jetpack, letting go of
// the crate to take it anew, closes it again.
TEST_F(PickupsTest, ACrateClosedAgainUnderItsWornJetPackRefuelsTheSamePlayerAtTheNextTouch) {
    Load(std::string(JET_PACK_LEVEL));
    Guy& guy = At<Guy>("Guy");
    guy.OnResulection({0, 0.69f, 0}, JET_PACK_RECORD, 0);
    BoxJetPack& crate = At<BoxJetPack>("crate");
    JetPack& jet = *guy.mgJet();
    Frames(3);
    ASSERT_FALSE(crate.IsActive());
    jet.SetFuelCount(1);
    crate.OnCloseAgain();
    Frames(2);
    ASSERT_TRUE(crate.IsActive());

    guy.Object().SetPosition({6, 0.69f, 0});
    Steps(2);
    Frames(2);
    EXPECT_EQ(jet.fuelCount(), 2);
    EXPECT_EQ(jet.GetJet().Get(), &crate);
    EXPECT_TRUE(crate.IsActive());
}

}  // namespace
}  // namespace Varnel::Game
