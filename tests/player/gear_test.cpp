/*
 * Each test equips the Guy directly or through a pickup, drives it with keys or a teleport, and
 * reads the result from the gear's counters or from the hits a Dummy has collected. Fresh presses
 * matter throughout, so a held key is released and a few frames are run before it counts again.
 * Tests that end in a death keep a Ref to the dying Guy, because a lookup by name after the reload
 * would find its successor.
 */
#include "crew_test.h"
#include "player/gear/grenade.h"
#include "player/gear/helmets_manager.h"
#include "player/gear/jet_pack.h"
#include "player/gear/knife.h"
#include "player/gear/shoe.h"

namespace Varnel::Game {
namespace {

using Gear = CrewTest;

TEST_F(Gear, EachFreshPressInTheAirIsOneBurstUntilTheJetPackIsThrownAway) {
    Enter();
    const StandInJetCrate& crate = GiveJetPack();
    const JetPack& jet = *Player().mgJet();
    Hold(JUMP);
    Flight();
    EXPECT_EQ(jet.fuelCount(), 3) << "the press that left the ground is no burst";
    Release(JUMP);
    Frames(3);

    // This press only leaves the ground. The three in the loop are bursts in the air and take the
    // fuel from 3 to 2, 1 and 0, and the last one also throws the jet pack away.
    Press(JUMP);
    for (int fuel = 2; fuel >= 0; --fuel) {
        Frames(10);
        Press(JUMP);
        EXPECT_EQ(jet.fuelCount(), fuel);
        EXPECT_GT(Player().velocity().y, 8);
    }
    EXPECT_FALSE(jet.IsActive());
    EXPECT_EQ(crate.closings, 1);
    EXPECT_TRUE(Scene::FindByName("spent_jetpack"));
}

TEST_F(Gear, ADeathGetsRidOfTheJetPackInATeleportAndWithoutAProp) {
    Enter();
    // An empty template means there is no prop to throw. It is set after the jet pack is attached,
    // so it must still count at the moment of death.
    GiveJetPack().supply.throwJet = {};
    Player().teleEnteredExit = &Scene::Create("exit").Add<StandInTeleport>();
    ASSERT_TRUE(UntilState("StOnExit"));
    const Ref<Guy> dying = &Player();
    dying->OnInstancKill(HitMessage{});
    // The Ref turns empty when the reload destroys the Guy it points to.
    EXPECT_TRUE(Until([&] { return !dying; }, 1)) << "the level is reloaded";
}

TEST_F(Gear, ADeathInTheAirWithJumpHeldThrowsTheJetPackAtOnce) {
    Enter();
    GiveJetPack();
    const JetPack& jet = *Player().mgJet();
    Hold(JUMP);
    Flight();
    ASSERT_TRUE(jet.IsActive());
    const Ref<Guy> dying = &Player();
    dying->OnInstancKill(HitMessage{});
    EXPECT_TRUE(Until([&] { return !dying; }, 3)) << "the level is reloaded while jump is still held";
    // The release comes last so that jump stays down through the death and the reload.
    Release(JUMP);
}

TEST_F(Gear, AHelmetButtsWhatIsAboveItUnlessThatIsProof) {
    for (const bool isProof : {false, true}) {
        Enter(DummyAt({0, 2.7f}, "Enemy", isProof));
        Player().OnTakeHelmet();
        Hold(JUMP);
        // A free jump rises about 2.5, so staying below 1 shows that the butt stopped it.
        EXPECT_EQ(Flight() < 1, !isProof);
        EXPECT_EQ(At<Dummy>("dummy").hits.size(), isProof ? 0u : 1u);
        Release(JUMP);
    }
}

TEST_F(Gear, ASecondHelmetHasAnotherLookIfThereIsOne) {
    Enter();
    HelmetsManager& helmets = *Player().mgHelmet();
    // The look is random, so one round could pass by luck; twenty make a repeated look very likely
    // to show.
    for (int round = 0; round < 20; ++round) {
        const HelmetItem* look = helmets.FindRandom();
        EXPECT_FALSE(look->Enabled());
        helmets.SetActive(*look);
    }

    Enter(R"(<object template="crew/green" name="other"><child path="helmets/horned" remove="true"/>
                                                        <child path="helmets/welder" remove="true"/></object>)");
    At<Guy>("other").OnTakeHelmet();
    // With two looks removed, a second take must leave the helmet on even when no other look can
    // be found.
    At<Guy>("other").OnTakeHelmet();
    EXPECT_TRUE(At<Guy>("other").isStuffHelmet());
}

TEST_F(Gear, ShoesBounceOffTenStompsAndThenComeOff) {
    Enter(DummyAt({5, 0.5f}, "Enemy"));
    Player().OnTakeShoes();
    Player().OnTeleportPosition({5, 4, 0});
    // The height tells the floor, where the Guy stands at 0.69, from the top of the dummy. Ten
    // bounces need more than the default three seconds.
    ASSERT_TRUE(Until([] { return Player().IsGrounded() && Place().y < 1; }, 10));
    EXPECT_FALSE(Player().isStuffBoots());
    ASSERT_EQ(At<Dummy>("dummy").hits.size(), 10u);
    EXPECT_EQ(At<Dummy>("dummy").hits[0].unitObject.Get(), Player().mgShoes().Get());
}

TEST_F(Gear, ShoesDoNothingToWhatIsProofOrToTheFloor) {
    Enter(DummyAt({5, 0.5f}, "Enemy", true));
    Player().OnTakeShoes();
    Player().OnTeleportPosition({5, 4, 0});
    Flight();
    EXPECT_TRUE(At<Dummy>("dummy").hits.empty());
    // The counter runs down from 10, so an unchanged 10 means no stomp was used up.
    EXPECT_EQ(Read(*Player().mgShoes(), "currentHitCount"), "10");
}

TEST_F(Gear, TheKnifeStabsOnceAPressAndOnlyWhenSwitchedOn) {
    Enter(DummyAt({1.2f, 0.5f}, "Enemy"));
    Press(FIRE);
    EXPECT_TRUE(Player().isIdle());

    Player().mgKnife()->isActive = true;
    Hold(FIRE);
    EXPECT_TRUE(UntilState("StKnifeAttackGround"));
    // The key stays down all this time, yet only one stab may land.
    Seconds(1.5f);
    ASSERT_EQ(At<Dummy>("dummy").hits.size(), 1u);
    EXPECT_EQ(At<Dummy>("dummy").hits[0].ParentSender.Get(), &At("Guy"));
    EXPECT_TRUE(Player().isIdle());
}

TEST_F(Gear, APickupGivesThreeGrenadesThatSpareTheirThrower) {
    Enter(R"(<object template="crew/pickups/grenades" position="0 0.8"/>)" + DummyAt({5, 0.5f}, "Enemy"));
    EXPECT_FALSE(At("grenades").IsActive());
    // The pickup lies where the Guy starts and is taken during Enter. The fourth press finds no
    // grenade and leaves the count at 0.
    for (const int left : {2, 1, 0, 0}) {
        Press(THROW);
        Seconds(1);
        EXPECT_EQ(Player().mgGrenade()->currentThrowCount(), left);
    }
    EXPECT_GE(At<Dummy>("dummy").hits.size(), 3u);
    EXPECT_FALSE(Player().isDie);
}

TEST_F(Gear, TheSelfDestructNeedsAnUnbrokenHold) {
    Enter();
    Hold(Key::DownArrow);
    Seconds(2);
    Release(Key::DownArrow);
    Frames(3);
    Hold(Key::DownArrow);
    Seconds(2);
    // Four seconds of holding in two halves must not add up. Death within another 0.6 s puts the
    // needed hold between 2 and 2.6 s.
    EXPECT_FALSE(Player().isDie);
    EXPECT_TRUE(Until([] { return Player().isDie; }, 0.6f));
}

}  // namespace
}  // namespace Varnel::Game
