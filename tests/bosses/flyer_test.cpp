/*
 * Destroys the two holders of the boss one after the other and checks the state after each: one
 * gone makes isDestroyOne true, and isDestroyAll waits for the second.
 */
#include "bosses/flyer/boss_l7_machine.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using FlyerTest = EngineTest;

TEST_F(FlyerTest, AHolderDestroyedOutrightCountsAsDestroyedAndIsReportedOnce) {
    Load(R"(<object name="holders"><BossL7Holders/>
              <object name="holderL" template="bosses/flyer/part" look="holder" energy="44" size="0.55 0.8"/>
              <object name="holderR" template="bosses/flyer/part" look="holder" energy="44" size="0.55 0.8"/>
            </object>)");
    const BossL7Holders& holders = At<BossL7Holders>("holders");
    EXPECT_FALSE(holders.isDestroyOne());

    // No damage is dealt, so the energy of 44 never runs down; the holder's absence is what
    // BossL7Holders has to go by.
    At("holders/holderR").DestroyNow();
    EXPECT_TRUE(holders.isDestroyOne());
    EXPECT_FALSE(holders.isDestroyAll());
    At("holders/holderL").DestroyNow();
    EXPECT_TRUE(holders.isDestroyAll()) << "the fight can still end";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("holders: a holder is missing, and counts as destroyed")));
}

}  // namespace
}  // namespace Varnel::Game
