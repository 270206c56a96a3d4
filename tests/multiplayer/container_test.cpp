/*
 * Checks how joined players are placed when a level loads, by loading scenes around the party
 * container and counting the players that stand in them.
 */
#include "multiplayer/multiplayer_test.h"

namespace Varnel::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ContainerTest = MultiplayerTest;

TEST_F(ContainerTest, AReloadWhilePlacingBringsEveryoneBack) {
    Join({2, 0, 3});
    LoadArena();
    while (PlayerCount() == 0) Frames();
    ASSERT_EQ(PlayerCount(), 1u);

    // One of three players stands when the arena loads again, so the count must drop to zero and
    // climb back to three, not carry on from one.
    LoadArena();
    Seconds(2);
    EXPECT_EQ(PlayerCount(), 0u);
    Seconds(1);
    EXPECT_EQ(PlayerCount(), 3u);
    EXPECT_EQ(At<Guy>("white").mgMultiContainer()->playerNumber, 2);
    EXPECT_TRUE(At<Guy>("pink").FacesLeft());
}

TEST_F(ContainerTest, AFaultyLevelIsReportedAndCostsOnlyWhatIsMissing) {
    Join({7, 1});
    Load("", "level");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no spawn points")));

    LoadArena();
    Seconds(3);
    // Character 7 has no template, which leaves character 1 as the single player.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no player template 7")));
    EXPECT_EQ(PlayerCount(), 1u);
}

TEST_F(ContainerTest, EndsInTheMainMenuEvenWhenSetToIt) {
    Join({0});
    EXPECT_FALSE(ContainerMulitPlayer::Make());
    ContainerMulitPlayer::instance()->SetMultiLevel("menu_main");
    Load("", "menu_main");
    Frames();
    EXPECT_FALSE(provider<IMultiPlayerGame>);
}

}  // namespace
}  // namespace Varnel::Game
