// What tests/play/crates.play cannot show: exact figures, second lives, and loads other than the player.

#include "core/pool/pool_manager.h"
#include "enemies/crates/box_spring.h"
#include "enemies/crates/box_step.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

class CratesTest : public EngineTest {
protected:
    /// Over a floor at height 0.
    void Stage(const std::string& objects) {
        Load(R"(<object name="pool">
                    <use template="pool/effects"/><use template="pool/weapons"/><use template="pool/crew"/>
                    <use template="pool/crates"/><use template="pool/enemies"/>
                </object>
                <object layer="Ground" position="0 -1"><BoxCollider size="100 2"/></object>)" +
             objects);
        Frames();
    }

    // At a height of 0.5 the 1 unit tall collider stands exactly on the floor.
    static std::string Victim(std::string_view name, std::string_view position) {
        return fmt::format(
            R"(<object name="{}" layer="Enemy" position="{}"><BoxCollider size="0.4 1"/><Enemy/></object>)", name,
            position);
    }
};

TEST_F(CratesTest, AFallGathersSpeedAlongASine) {
    Stage(R"(<object name="crate" template="crates/wood" position="0 50"/>)");
    // Speed is the drop over a single frame divided by its length. Time adds up between calls, so
    // the second reading is taken about a second into the fall.
    const auto speedAfter = [this](float seconds) {
        Seconds(seconds);
        const float before = At("crate").Position().y;
        Frames();
        return (before - At("crate").Position().y) / Time::FRAME;
    };
    // The first reading is already 82% of the final 18, as a sine climbs steeply and then flattens
    // out. The second tolerance can be tight because the speed has stopped changing by then.
    EXPECT_NEAR(speedAfter(0.5f), 14.8f, 0.3f);
    EXPECT_NEAR(speedAfter(0.5f), 18, 0.01f);
}

TEST_F(CratesTest, ALedgeUnderOneCornerSavesTheEnemyUnderTheOther) {
    // The victim covers x from -0.6 to -0.2 and the ledge starts at 0.3, so a crate reaching from
    // -0.5 to 0.5 is over both. The ledge's top is level with the victim's head at y = 1, which
    // stops the crate with its centre at 1.5, just touching the enemy.
    Stage(Victim("victim", "-0.4 0.5") + R"(
        <object layer="Ground" position="0.8 0.5"><BoxCollider/></object>
        <object name="crate" template="crates/wood" position="0 4"/>)");
    Seconds(1);
    EXPECT_TRUE(At("victim").IsActive());
    EXPECT_NEAR(At("crate").Position().y, 1.5f, 0.001f);
}

TEST_F(CratesTest, TheWreckFollowsTheBlow) {
    Stage(R"(<object name="crate" template="crates/wood" position="0 0.5"><Box exploHitDirection="true"/></object>)");
    HitMessage{.Speed = {-3, 0}, .Power = 99}.SendTo(At("crate"));
    const Ref<SceneObject> wreck = Scene::FindByName("wood_wreck");
    ASSERT_TRUE(wreck);
    // The wreck is turned until its up axis points along the blow, here to the left, and shows
    // just the matching side part.
    EXPECT_NEAR(wreck->Up().x, -1, 0.001f);
    EXPECT_TRUE(wreck->Find("_leftside")->IsActive());
    EXPECT_FALSE(wreck->Find("_rightside")->IsActive());
}

TEST_F(CratesTest, ACarrierPushesALooseBodyAlong) {
    // The load is a bare rigid body with nothing of its own to drive it sideways, so its travel
    // has to come from the carrier under it.
    Stage(R"(<object template="crates/carrier" position="0 1.5"/>
             <object name="load" layer="Items" position="0 2.2"><RigidBody/><BoxCollider size="0.4 0.4"/></object>)");
    Seconds(1.5f);
    EXPECT_GT(At("load").Position().x, 0.5f);
}

TEST_F(CratesTest, OnlyAnArmedCrusherGoesThroughACrate) {
    // The two pairs differ only in crushOnInitFall and stand 3 units apart, so the first pair
    // serves as the control for the second.
    Stage(R"(<object name="spared" template="crates/wood" position="0 0.5"/>
             <object template="crates/crusher" position="0 3"/>
             <object name="crushed" template="crates/wood" position="3 0.5"/>
             <object template="crates/crusher" position="3 3"><BoxCrush crushOnInitFall="true"/></object>)");
    Seconds(3);
    EXPECT_TRUE(At("spared").IsActive());
    EXPECT_FALSE(At("crushed").IsActive());
}

TEST_F(CratesTest, APistonCrushesEnemiesAndPlainCratesButNoCarrier) {
    // The carrier's speed of 0 keeps it over its piston; otherwise it could survive simply by
    // riding out of reach.
    Stage(Victim("victim", "0.7 0.5") + R"(
        <object template="crates/piston"/>
        <object name="plain" template="crates/wood" position="-0.5 0.5"/>
        <object template="crates/piston" position="5 0"/>
        <object name="carrier" template="crates/carrier" position="5 0.5" speed="0"/>)");
    Seconds(2);
    EXPECT_FALSE(At("victim").IsActive());
    EXPECT_FALSE(At("plain").IsActive());
    EXPECT_TRUE(At("carrier").IsActive());
}

TEST_F(CratesTest, APooledCrateCanBeHitInItsSecondLife) {
    Stage("");
    const Template crusher = Template::Named("crates/crusher");
    const Ref<SceneObject> first = PoolManager::Instance()->Pull(crusher, {0, 0.5f, 0});
    Frames();
    HitMessage{.Power = 99}.SendTo(*first);
    PoolManager::Instance()->Push(first);

    // This pull is itself the start of the second life. Getting the same object back is asserted
    // because a fresh crate would prove nothing about reuse.
    ASSERT_EQ(PoolManager::Instance()->Pull(crusher, {0, 3, 0}), first);
    Seconds(1);
    // After falling from y = 3 the crate must be found by a physics query where it came to rest,
    // so its collider has to be working again after the death.
    EXPECT_EQ(Physics::OverlapPoint({0, 0.5f}, ALL_LAYERS), first->Get<Collider>());
}

TEST_F(CratesTest, ADeactivationCutsALandingShortForGood) {
    Stage(R"(<object name="crate" template="crates/wood" position="0 0.5"/>)");
    Frames(2);
    // The landing effect has to be showing at this point, or the check after the reactivation
    // would pass without testing anything.
    ASSERT_TRUE(At("crate/fx_ground_fell").IsActive());
    At("crate").SetActive(false);
    At("crate").SetActive(true);
    EXPECT_FALSE(At("crate/fx_ground_fell").IsActive());
}

TEST_F(CratesTest, ASteppedCrateIgnoresEnemiesAndStartsAfreshWhenReactivated) {
    Stage(Victim("enemy", "5 0.5") + R"(
        <object name="walker"><UnitBase/></object>
        <object name="crate" template="crates/crumbling" position="0 3"/>)");
    const auto stepOn = [this](std::string_view who, float seconds) {
        At<BoxStep>("crate").OnStepUnit(At<UnitBase>(who));
        Seconds(seconds);
    };
    // The enemy gets the same 1.5 seconds that are enough for the walker at the end, so the
    // crate's survival shows that the step was ignored. The walker's first half second only begins
    // the crumbling.
    stepOn("enemy", 1.5f);
    stepOn("walker", 0.5f);
    ASSERT_TRUE(At("crate").IsActive());

    At("crate").SetActive(false);
    At("crate").SetActive(true);
    stepOn("walker", 1.5f);
    EXPECT_FALSE(At("crate").IsActive());
}

TEST_F(CratesTest, ASpringForgetsARiderWhoDiesOnIt) {
    // A jumpTime of 3 keeps the spring waiting under its rider long enough for the rider to be
    // killed before any launch.
    Stage(R"(<object name="spring" template="crates/spring" position="0 0.5"><BoxSpring jumpTime="3"/></object>
             <object template="enemies/runner_standing" position="0 1.7"/>)");
    const auto springState = [] {
        const Bound<ReadableInfo> state = At<BoxSpring>("spring").FindReadable("springStates");
        return ValueText(state.info->Get(state.owner));
    };
    Seconds(0.5f);
    ASSERT_EQ(springState(), "StSpringSomeone");
    At<UnitBase>("runner_standing").OnInstancKill(HitMessage{});
    Seconds(0.5f);
    EXPECT_EQ(springState(), "StSpringIdle");
    // A whole jumpTime passes again, so a launch still pending for the dead rider would show up as
    // a change of state.
    Seconds(3);
    EXPECT_EQ(springState(), "StSpringIdle");
}

TEST_F(CratesTest, ASpringCutOffInItsAnimationAnimatesAgainWhenShownAgain) {
    Stage(R"(<object name="spring" template="crates/spring" position="0 0.5"><BoxSpring jumpTime="3"/></object>
             <object name="rider" template="enemies/runner_standing" position="0 1.7"/>)");
    Seconds(0.1f);
    ASSERT_TRUE(Scene::FindByName("spring_puff"));
    At("spring").SetActive(false);
    // The rider is moved away so that showing the spring again does not start the animation at
    // once. The old puff must also be gone before the last check, which could otherwise find it
    // instead of a new one.
    At("rider").SetPosition({5, 0.7f, 0});
    Seconds(1);
    ASSERT_FALSE(Scene::FindByName("spring_puff"));

    At("spring").SetActive(true);
    Seconds(0.5f);
    At("rider").SetPosition({0, 1.7f, 0});
    Seconds(0.2f);
    EXPECT_TRUE(Scene::FindByName("spring_puff"));
}

}  // namespace
}  // namespace Varnel::Game
