/*
 * Plays co-op levels with joined players and checks what the shared display shows and does. Join
 * comes before LoadLevel, and its order decides the panels: the first to join gets P1, the next
 * P2. LoadLevel then lets the level settle before the checks.
 */
#include "multiplayer/coop/co_op_hud.h"

#include "multiplayer/multiplayer_test.h"

namespace Varnel::Game {
namespace {

class CoOpHudTest : public MultiplayerTest {
protected:
    // Pass 0 to look at the level as it stands before its first frame.
    void LoadLevel(float settlingSeconds = 3.5f) {
        Load(R"(<use template="coop/kit" zone="yard"/><object template="coop/start"/>
                <child path="limits"><object template="camera/zone" position="0 2.5" width="9" height="4"/></child>
                <object template="ground/solid" zone="yard" position="-9 0" size="30 2"/>)",
             "level");
        Seconds(settlingSeconds);
    }

    static CoOpHud& Hud() { return At<CoOpHud>("hud"); }
};

TEST_F(CoOpHudTest, TheDeadComeBackInTheOrderOfTheirDeaths) {
    Join({2, 0, 3});
    LoadLevel();
    for (const char* name : {"white", "pink"}) {
        At<Guy>(name).OnInstancKill(HitMessage{});
        // Keeps the deaths apart, so white is clearly first in line.
        Seconds(0.5f);
    }
    // One call brings back one player: white, on P3, returns while pink, on P1, stays dead.
    Hud().GuyFindToResurrect({-2, 0.7f, 0});
    Seconds(4.5f);
    EXPECT_FALSE(At<Guy>("white").isDie);
    EXPECT_FALSE(At<UIUnitPlayer>("hud/P3").isDead());
    EXPECT_TRUE(At<UIUnitPlayer>("hud/P1").isDead());
    EXPECT_TRUE(Hud().isSomeoneDies());
}

TEST_F(CoOpHudTest, GearShowsOnItsOwnersPanelOnly) {
    Join({2, 0});
    LoadLevel();
    Hud().SetFuelCount(At<Guy>("blue"), 2);
    // Blue joined second and owns P2; a fuel count of 2 lights f2 there.
    EXPECT_TRUE(At("hud/P2/UICO_Fuel/_fuel/f2").IsActive());
    EXPECT_FALSE(At("hud/P1/UICO_Fuel/_fuel/f1").IsActive());
}

TEST_F(CoOpHudTest, CarriedCashIsOnlyForTheSceneThatItWasMeantFor) {
    Join({0});
    // Meant for another scene, so the level loaded next starts with 0.
    ContainerMulitPlayer::instance()->CarryCash("elsewhere", 57);
    LoadLevel();
    EXPECT_EQ(Hud().cashCount(), 0);
    ContainerMulitPlayer::instance()->CarryCash("level", 57);
    LoadLevel(0);
    EXPECT_EQ(Hud().cashCount(), 57) << "as the level is loaded again, before its first frame";
    // The first frames must neither clear the carried cash nor add it a second time.
    Seconds(3.5f);
    EXPECT_EQ(Hud().cashCount(), 57);
}

}  // namespace
}  // namespace Varnel::Game
