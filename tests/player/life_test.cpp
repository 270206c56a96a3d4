#include "crew_test.h"
#include "input/bindings/input_control.h"
#include "player/gear/grenade.h"
#include "player/gear/jet_pack.h"
#include "player/gear/resurrector.h"
#include "player/guy/guy_anim.h"
#include "player/services/hud.h"
#include "player/services/progress.h"

namespace Varnel::Game {
namespace {

struct Versus : Tracked, IVersusHud, IVersusLoadout {
    struct Panel : Tracked, IVersusPanel {
        void ShowFor(int) override {}
        void CountDeath() override { ++deaths; }
        void CountKill() override { ++kills; }
        // Two kills win, so a test that starts both players at 1 is one kill away from the end.
        bool isKillsMax() const override { return kills >= 2; }

        int deaths = 0;
        int kills = 0;
    };

    Versus() {
        provider<IVersusHud> = this;
        provider<IVersusLoadout> = this;
    }
    // Only player numbers 0 and 1 have a panel; at() throws for others. The array is mutable
    // because this const method hands out panels that can be changed.
    Ref<IVersusPanel> PanelOf(int playerNumber) const override { return &panels.at(playerNumber); }
    void OnShowWinner() override { hasWinner = true; }
    bool isKnife() const override { return true; }
    bool isGrenade() const override { return true; }

    mutable std::array<Panel, 2> panels;
    bool hasWinner = false;
};

struct CoOpHud : Tracked, IHud {
    CoOpHud() { provider<IHud> = this; }
    void GuyDie(Guy& guy) override { dead = &guy; }
    bool isSomeoneDies() const override { return dead; }
    // The dead player is cleared before the call, so nobody counts as dead while the revival runs.
    // It needs someone to be dead, as isSomeoneDies tells.
    void GuyFindToResurrect(Vec3 position) override { std::exchange(dead, nullptr)->OnCoOpResurrect(position); }
    void GuySayHello(Guy&) override {}
    void SetClonerActive(Guy&, bool) override {}
    void SetCachCount(Guy*, int) override {}
    void SetFuelCount(Guy&, int) override {}
    void SetGrenadeCount(Guy&, int) override {}
    void SetShoesShow(Guy&, bool) override {}
    void SetShoesJumpCount(Guy&, int) override {}

    Ref<Guy> dead;
};

struct ShopPanel : Tracked, IShopPanel {
    ShopPanel() { provider<IShopPanel> = this; }
    // Being asked to close and being hidden are separate, so a test decides how long the closing
    // takes.
    void OnGuyOutShop(Guy&) override { isClosing = true; }
    bool IsShopHide() const override { return isHidden; }

    bool isClosing = false;
    bool isHidden = false;
};

class Life : public CrewTest {
protected:
    static bool IsShown(Guy& guy) { return guy.mgAnims()->meshRender->IsEnabled(); }

    /// Brings two players into a level whose spawn points have no markers, and waits until they can move.
    void EnterWithTwo(bool isCoOp) {
        // The points are named "1" to "6" at x = 10 to 60 from a parent at -45, so they lie from
        // -35 to 15, above the floor.
        std::string points;
        for (int point = 1; point <= 6; ++point)
            points += fmt::format(R"(<object name="{0}" position="{0}0 0.69"/>)", point);
        Enter(
            fmt::format(R"(<object name="spawns" position="-45 0"><Respawn isCoOp="{}"/>{}</object>)", isCoOp, points));
        first = Join(0, 10);
        second = Join(1, 20);
        ASSERT_TRUE(Until([this] { return first->isIdle(); }));
    }

    static Ref<Guy> Join(int number, float x) {
        const Ref<Guy> guy = Scene::Instantiate(Template::Named("crew/pink"), {x, STANDING_Y, 0})->Get<Guy>();
        // Players count from 0 but keyboards from 1, so player 0 gets the keys of keyboard 1.
        const PropertyControl& keys = *InputControl::instance()->Keyboard(number + 1);
        guy->SetMultiContainer({std::make_shared<MultiPlayerControl>(keys, number + 1), number, number});
        return guy;
    }

    Ref<Guy> first;
    Ref<Guy> second;
};

TEST_F(Life, AHelmetTakesOneHitAndTheBlinkAllThatFollowIt) {
    Enter();
    Player().OnTakeHelmet();
    Player().OnHit(HitMessage{});
    Steps(2);
    EXPECT_FALSE(Player().isStuffHelmet());
    // Both of these fall into the blink and must do nothing, though the helmet is already gone.
    Player().OnHit(HitMessage{});
    Player().OnBoxHitMe();
    ASSERT_TRUE(Until([] { return !Player().isBlinking; }, 1.2f));
    EXPECT_FALSE(Player().isDie);
    // A blink hides and shows the mesh in turn, so it must end in the shown phase.
    EXPECT_TRUE(IsShown(Player()));

    Player().OnHit(HitMessage{});
    Steps(1);
    EXPECT_TRUE(Player().isDie);
}

TEST_F(Life, EachKindOfHitHasItsDeathEffect) {
    for (const HitType type : EnumValues<HitType>()) {
        Enter();
        Player().OnHit(HitMessage{.Hit = type});
        std::string name = ToText(type);
        // The effect is named like the hit type, but with its first letter in lower case.
        name[0] = static_cast<char>(std::tolower(name[0]));
        EXPECT_TRUE(Until([&] { return Scene::FindByName(name); }, 0.2f)) << name;
    }
}

TEST_F(Life, DeactivationEndsABlink) {
    Enter();
    Player().OnTakeHelmet();
    Player().OnHit(HitMessage{});
    // Waiting for the hidden phase matters: deactivating while the mesh is shown would prove
    // nothing about its return.
    ASSERT_TRUE(Until([] { return !IsShown(Player()); }));
    At("Guy").SetActive(false);
    At("Guy").SetActive(true);
    EXPECT_FALSE(Player().isBlinking);
    EXPECT_TRUE(IsShown(Player()));
}

TEST_F(Life, ATeleportWalksThePlayerInUnharmedEvenAfterAGraceJump) {
    // The Guy starts on a short ledge above a lower floor, so walking right soon puts it in the
    // air.
    Enter(Ground({-1, -0.5f}, {1, 0}), Ground({-50, -3}, {50, -2}));
    Hold(Key::RightArrow);
    ASSERT_TRUE(Until([] { return !Player().IsGrounded(); }));
    Player().teleEnteredCheckpoint = &Scene::Create("door").Add<StandInTeleport>();
    ASSERT_TRUE(UntilState("StFallToTele"));
    // This press comes just after the edge, within the time in which a jump still starts, so the
    // Guy rises although it is already bound for the teleport.
    Hold(JUMP);
    Steps(2);
    ASSERT_GT(Player().velocity().y, 0);
    ASSERT_TRUE(UntilState("StOnTele"));
    Player().OnHit(HitMessage{});
    Steps(3);
    // The right arrow is still down, but the teleport's fade direction is left and wins.
    EXPECT_LT(Player().velocity().x, 0);
    EXPECT_FALSE(Player().isDie);

    Player().OnTeleportedToPosition();
    EXPECT_TRUE(UntilState("StateMove", 0.1f));
}

TEST_F(Life, TheShopAndAMovementLockHoldThePlayerUntilTheyEnd) {
    Enter();
    ShopPanel shop;
    Player().OnShopIn();
    Frames(2);
    Press(JUMP);
    Press(Key::Escape);
    Press(Key::RightArrow);
    EXPECT_TRUE(shop.isClosing);
    EXPECT_LT(Distance(Place(), {0, STANDING_Y}), 0.01f);
    // The Guy stays held after the request to close and is freed only once the panel is hidden.
    shop.isHidden = true;
    EXPECT_TRUE(UntilState("StateIdle", 0.1f));

    Player().OnTriggsMoveLock(1);
    Frames(2);
    Hold(Key::RightArrow);
    Hold(JUMP);
    // The lock lasts 1 s. Two frames and 0.9 s end just before it does, and the next 0.3 s passes
    // it, so keys held throughout take effect by themselves.
    Seconds(0.9f);
    EXPECT_LT(Distance(Place(), {0, STANDING_Y}), 0.01f);
    Seconds(0.3f);
    EXPECT_GT(Place().x, 0.5f);
}

TEST_F(Life, ACheckpointRecordBringsBackTheGearEvenBeforeTheFirstFrame) {
    Enter();
    GiveJetPack();
    Player().mgJet()->SetFuelCount(2);
    Player().OnTakeHelmet();
    Player().OnTakeShoes();
    // The record fills only the second hand, which later gives the hold "gun second" although the
    // first hand is empty.
    Player().OnResulection({0, STANDING_Y, 0}, {.gunA = "", .gunB = "uzi_gun", .gunBig = "", .guyName = ""}, 0);
    Frames(3);
    const DataGuyProperty record = Player().data();
    EXPECT_EQ(record, (DataGuyProperty{"", "uzi_gun", "", true, true, true, 2, {0, 0}, "Guy", 0}));

    Load(R"(<object template="crew/blue" name="Guy"><Guy direction="right"/></object>)" + Ground({-9, -1}, {9, 0}));
    // Crate and door must exist before the restore, which runs here before any frame of the new
    // level.
    Scene::Create("crate").Add<StandInJetCrate>();
    Scene::Create("door").Add<StandInTeleport>().Object().SetPosition({5, STANDING_Y, 0});
    Player().OnResulection({5, STANDING_Y, 0}, record, 2);
    Frames(10);
    EXPECT_EQ(Player().data(), record);
    EXPECT_EQ(Player().Profile().hold, "gun second");
    EXPECT_EQ(Player().mgGrenade()->currentThrowCount(), 2);
    // The Guy was loaded facing right; the door at its position turns it left.
    EXPECT_TRUE(Player().FacesLeft());
}

TEST_F(Life, AVersusPlayerStaysHiddenAndStillUntilItIsRebornWithFreshGrenades) {
    Versus versus;
    EnterWithTwo(false);
    first->OnTakeHelmet();
    first->OnHit(HitMessage{});
    Hold(Key::D);
    Hold(Key::H);
    // The player dies while walking, blinking and one grenade short, so each of these has to be
    // reset by the rebirth.
    ASSERT_TRUE(Until([this] { return first->mgGrenade()->currentThrowCount() == 2; }));
    ASSERT_TRUE(first->isBlinking);
    // An instant kill must work through the blink that stops ordinary hits.
    first->OnInstancKill(HitMessage{.ParentSender = &second->Object()});
    Release(Key::D);
    Release(Key::H);

    ASSERT_TRUE(Until([this] { return StateOf(*first) == "StMultiShowAgain"; }));
    const Vec2 spawnPoint = first->Object().Position();
    // A false result means the full 3.9 s passed without the player being shown.
    EXPECT_FALSE(Until([this] { return IsShown(*first); }, 3.9f));
    ASSERT_TRUE(Until([this] { return first->isIdle(); }));
    EXPECT_LT(Distance(Vec2(first->Object().Position()), spawnPoint), 0.01f);
    EXPECT_TRUE(first->isBlinking);
    EXPECT_EQ(first->mgGrenade()->currentThrowCount(), 3);
    EXPECT_EQ(versus.panels[0].deaths, 1);
    EXPECT_EQ(versus.panels[1].kills, 1);
}

TEST_F(Life, TheLastKillWinsAndAPlayerEarnsNoneForItself) {
    Versus versus;
    EnterWithTwo(false);
    versus.panels[0].kills = versus.panels[1].kills = 1;
    second->OnHit(HitMessage{.ParentSender = &second->Object()});
    // The wait lets the player be reborn and its blink end, or the next hit would do nothing.
    Seconds(6);
    EXPECT_FALSE(versus.hasWinner);

    second->OnHit(HitMessage{.ParentSender = &first->Object()});
    Seconds(1);
    EXPECT_TRUE(versus.hasWinner);
    // The lock is static and outlives the test, so it is checked and reset in one go to leave
    // later players free to move.
    EXPECT_TRUE(std::exchange(MultiPlayerControl::isLock, false));
}

TEST_F(Life, APartnerWhoDiedAtALedgeIsClonedBackAbleToMove) {
    CoOpHud hud;
    EnterWithTwo(true);
    first->mgResurrect()->OnTakeResurrect();
    Hold(Key::S);
    Seconds(2.2f);
    Release(Key::S);
    // Holding the key with nobody dead must not use up the charge.
    ASSERT_TRUE(first->mgResurrect()->isLoaded()) << "nobody is dead yet";

    // Setting the flag makes the death look like one at a ledge. If it survived the revival, the
    // walk to the left at the end would fail.
    second->ActiveClimb().IsClimb = true;
    second->OnInstancKill(HitMessage{});
    Seconds(0.5f);
    Hold(Key::S);
    ASSERT_TRUE(Until([this] { return !first->mgResurrect()->isActive(); }));
    Release(Key::S);
    ASSERT_TRUE(Until([this] { return !second->isDie; }, 6));
    // The partner returns at the first player's place, x = 10, and not at its own x = 20.
    EXPECT_NEAR(second->Object().Position().x, 10, 0.01f);
    Hold(Key::J);
    Seconds(0.5f);
    EXPECT_LT(second->Object().Position().x, 8);
}

}  // namespace
}  // namespace Varnel::Game
