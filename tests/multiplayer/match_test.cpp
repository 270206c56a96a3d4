/*
 * Checks a versus match from choosing a character to storing the win. The cases on the winner rule
 * and the character lists call the classes directly, while the others load a scene, set kill
 * counters or stored files, and read back the interface or the store. Time has to pass after a
 * load before the counters exist, and after OnShowWinner before its results are read.
 */
#include "multiplayer/common/points_document.h"
#include "multiplayer/join/choose_players_list.h"
#include "multiplayer/match/guimp_manager.h"
#include "multiplayer/match/unlock_knife_and_grenade.h"
#include "multiplayer/multiplayer_test.h"
#include "platform/render/drawing/image.h"
#include "platform/render/sprite.h"
#include "platform/scene/needs.h"
#include "platform/scene/world.h"
#include "platform/storage/store.h"

namespace Varnel::Game {
namespace {

using MatchTest = MultiplayerTest;

// The third number of a score breaks ties and the lower one leads. In the last case players 1, 2
// and 3 all have 5 kills with 3, 3 and 1 deaths, so the late entry must displace the two already
// tied and leave 3 alone. Equal scores share the lead, as in the first case.
TEST(WinnerRule, MostKillsThenFewestDeaths) {
    const struct {
        std::vector<GUIMPPlayers::WinnerData> scores;
        std::vector<size_t> leaders;
    } cases[] = {
        {{{0, 3, 1}, {1, 5, 2}, {2, 5, 2}, {3, 0, 0}}, {1, 2}},
        {{{0, 5, 2}, {1, 5, 1}}, {1}},
        {{{0, 5, 1}, {1, 5, 2}}, {0}},
        {{{0, 2, 0}, {1, 5, 3}, {2, 5, 3}, {3, 5, 1}}, {3}},
    };
    for (const auto& [scores, leaders] : cases) EXPECT_EQ(GUIMPPlayers::Leaders(scores), leaders);
}

TEST_F(MatchTest, ADrawStoresNothing) {
    Join({0, 1, 2});
    LoadArena();
    Seconds(3);
    // Players 2 and 3 tie at 5 kills while player 1 stays behind, so both leaders get the draw
    // badge, and no level may enter the points record.
    At<GUIMPlayer>("hud/UIMP_P2").SetKillsCounter(5);
    At<GUIMPlayer>("hud/UIMP_P3").SetKillsCounter(5);
    GUIMPManager::instance()->OnShowWinner();
    Seconds(1);
    EXPECT_FALSE(At("hud/UIMP_DM_End/Players/P1/frame_win").IsActive());
    EXPECT_TRUE(At("hud/UIMP_DM_End/Players/P2/badge_draw").IsActive());
    EXPECT_TRUE(At("hud/UIMP_DM_End/Players/P3/badge_draw").IsActive());
    EXPECT_TRUE(Points::Load().levels.empty());
}

TEST_F(MatchTest, AWinIsStoredOnceForTheCharacterAndKeepsACopyOfAnUnreadableRecord) {
    // This is well-formed XML but not a points record, whose root is points. The win must still be
    // stored, with the old text kept under a second name.
    Store::Current().Write(Points::DATA_PATH, "<modesdoc/>");
    Join({3, 1});
    LoadArena();
    Seconds(3);
    GUIMPlayer& winner = At<GUIMPlayer>("hud/UIMP_P1");
    // The counter stops at 10, however large the number given.
    winner.SetKillsCounter(99);
    EXPECT_EQ(winner.killsCounter(), 10);
    // The winner is shown twice, yet the record below must hold one win.
    for (int call = 0; call < 2; ++call) {
        GUIMPManager::instance()->OnShowWinner();
        Seconds(0.2f);
    }
    EXPECT_THAT(Store::Current().Read(Points::DATA_PATH).value(),
                testing::ContainsRegex(R"(<level name="level">\s*<player id="3" winners="1" ?/>\s*</level>)"));
    EXPECT_EQ(Store::Current().Read("/Data/points.xml.unreadable").value(), "<modesdoc/>");
}

TEST_F(MatchTest, AWinCountStopsAtItsBound) {
    // The pairs are the stored count and the count after one more win. 2147483646 still has room
    // for one, while 2147483647 is the largest 32-bit int and must stay there instead of wrapping
    // to a negative number. A stored count beyond that range ends at the same bound.
    const std::pair<const char*, const char*> cases[] = {
        {"2147483646", "2147483647"},
        {"2147483647", "2147483647"},
        {"99999999999", "2147483647"},
        // No count is below zero: such a record is set aside, and this is the first win.
        {"-2147483648", "1"},
    };
    for (const auto& [stored, winners] : cases) {
        SCOPED_TRACE(stored);
        Restart();
        Store::Current().Write(
            Points::DATA_PATH,
            fmt::format(R"(<points><level name="level"><player id="3" winners="{}"/></level></points>)", stored));
        Join({3, 1});
        LoadArena();
        Seconds(3);
        At<GUIMPlayer>("hud/UIMP_P1").SetKillsCounter(99);
        GUIMPManager::instance()->OnShowWinner();
        Seconds(0.2f);
        EXPECT_THAT(Store::Current().Read(Points::DATA_PATH).value(),
                    testing::HasSubstr(fmt::format(R"(winners="{}")", winners)));
    }
}

TEST_F(MatchTest, TheLoadoutIsTheStoredModeOfItsTypeOrTheDefault) {
    // In the first case the mode without a type is passed over and the race mode applies, whatever
    // the order of its attributes. The other three fall back to no knife and 5 kills: the type
    // differs, the XML is cut short, or the number of kills is negative.
    const struct {
        const char* stored;
        bool isKnife;
        int killToWin;
    } cases[] = {
        {R"(<modesdoc><mode bestOff="10"/><mode knife="true" bestOff="3" type="race" grenade="false"/></modesdoc>)",
         true, 3},
        {R"(<modesdoc><mode knife="true" bestOff="3" type="death" grenade="true"/></modesdoc>)", false, 5},
        {"<modesdoc", false, 5},
        {R"(<modesdoc><mode knife="true" bestOff="-3" type="race" grenade="true"/></modesdoc>)", false, 5},
    };
    for (const auto& [stored, isKnife, killToWin] : cases) {
        SCOPED_TRACE(stored);
        Store::Current().Write(Modesdoc::DATA_MODE, stored);
        Load(R"(<object><UnlockKnifeAndGrenade type="race"/></object>)");
        Frames();
        EXPECT_EQ(UnlockKnifeAndGrenade::instance()->isKnife(), isKnife);
        EXPECT_EQ(UnlockKnifeAndGrenade::instance()->killToWin(), killToWin);
        // Reading must leave the stored text as it was, even when it cannot be used.
        EXPECT_EQ(Store::Current().Read(Modesdoc::DATA_MODE).value(), stored);
    }
}

TEST_F(MatchTest, AChosenCharacterLeavesTheOtherListsAndReturnsInOrder) {
    Load(R"(<object name="a" template="party/faces"/><object name="b" template="party/faces"/>)");
    ChoosePlayersList mine(At("a")), theirs(At("b"));
    // Reads five names and moves right after each, so a call also leaves the list five steps
    // further on. The expected strings below depend on where the call before ended.
    const auto browse = [](ChoosePlayersList& list) {
        std::string seen;
        for (int move = 0; move < 5; ++move, list.OnListMoveRight()) seen += list.selected().name();
        return seen;
    };
    mine.OnListMoveRight();
    theirs.OnListMoveRight();
    const ChoosePlayerUnit chosen = mine.selected();

    for (auto* list : {&mine, &theirs}) list->OnChoose(chosen);
    // Both lists stood on 1. With 1 taken, theirs steps to 2 and goes round 2, 3, 0, and its five
    // moves end on 0.
    EXPECT_EQ(browse(theirs), "23023");
    for (auto* list : {&mine, &theirs}) list->OnUnChoose(chosen);
    // Theirs starts at 0 and meets 1 between 0 and 2 again, not at the end. Mine still stands on
    // the character that it chose.
    EXPECT_EQ(browse(theirs), "01230");
    EXPECT_EQ(browse(mine), "12301");
}

/// The sprites of the interface that the scene prepares as it loads.
std::set<std::string> PreparedSprites() {
    std::set<std::string> names;
    for (const Sprite& sprite : SceneNeeds::Of(Scene::Root()).sprites) names.insert(sprite.Region()->name);
    return names;
}

TEST_F(MatchTest, WhatPlayersBringUpInTheVersusScreensIsReadWithTheScene) {
    // Hidden until a player joins, takes a slot or a match type is chosen, and then shown in the middle of play.
    const struct {
        const char* scene;
        std::vector<std::string> sprites;
    } cases[] = {
        {"menu_main", {"crew/portraits#blue-talk", "crew/portraits#white", "crew/portraits#pink-talk"}},
        {"menu_multiplayer_stage", {"ui/icons#kill", "ui/icons#grenade"}},
        {"level", {"crew/portraits#blue", "crew/portraits#green", "crew/portraits#pink", "crew/portraits#white"}},
    };
    for (const auto& [scene, sprites] : cases) {
        // The level needs a joined party and an arena, whereas the menus are loaded under their
        // own names.
        if (std::string_view(scene) == "level") {
            Join({0, 1});
            LoadArena();
        } else {
            Scene::Load(scene);
            Frames(2);
        }
        // Stops here if another scene is running, since its sprites would say nothing about this
        // one.
        ASSERT_EQ(World::Current().SceneName(), scene);
        const std::set<std::string> prepared = PreparedSprites();
        for (const std::string& sprite : sprites) EXPECT_TRUE(prepared.contains(sprite)) << scene << ": " << sprite;
    }
}

}  // namespace
}  // namespace Varnel::Game
