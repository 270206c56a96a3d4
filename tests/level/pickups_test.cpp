#include "level/pickups/supply_crates.h"
#include "player/gear/jet_pack.h"
#include "player/guy/guy.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

using PickupsTest = EngineTest;

TEST_F(PickupsTest, ACheckpointRecordWearsTheJetPackOfItsCrateFromTheLoadOnAndTheCrateStaysOpen) {
    const std::string level = R"(<object template="managers/input"/><object template="pool/all"/>
        <object template="ground/solid" zone="yard" position="-5 0" size="20 1"/>
        <object template="crew/blue" name="Guy" position="0 0.69"/>
        <object template="items/jetpack_crate" name="crate" position="6 0"/>)";
    const DataGuyProperty record{.isJet = true, .jetCount = 2, .jetBoxPos = {6, 0}, .guyName = "Guy"};
    // As the checkpoint puts the player back, in the step in which the level is loaded.
    Load(level);
    At<Guy>("Guy").OnResulection({0, 0.69f, 0}, record, 0);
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

}  // namespace
}  // namespace Varnel::Game
