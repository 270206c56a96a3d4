/*
 * Launches pooled shots at named targets, lets time pass, then reads the hits each target's Body
 * recorded and counts the copies still active in the pool. Enter has to come before Launch, which
 * needs the pool and the shooter it builds. Shots start at the origin facing right unless a test
 * says otherwise, so most targets sit on the x axis in the order a shot meets them.
 */
#include "weapons_test.h"

namespace Varnel::Game {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using BulletTest = WeaponsTest;

// Has no behaviour of its own; bearing ICrate is what makes the object a crate to the shot.
struct Crate : Component, ICrate {};

TEST_F(BulletTest, LeavesItsShooterHurtsTheFirstThingAndCleansUp) {
    Enter(BodyAt("near", {4, 0}, "Enemy") + BodyAt("far", {6, 0}, "Enemy"));
    Launch("slug");
    Seconds(0.3f);
    // The shot starts inside the shooter's own collider, so it has to ignore that one.
    EXPECT_THAT(HitsOn("shooter"), IsEmpty());
    ASSERT_THAT(HitsOn("near"), SizeIs(1));
    const HitMessage hit = HitsOn("near").front();
    EXPECT_EQ(hit.Power, 3);
    EXPECT_EQ(hit.ParentSender, &At("shooter"));
    EXPECT_GT(hit.Speed.x, 0);
    // The target is a unit square centred on x = 4, so its near face is at 4 - 0.5 = 3.5.
    EXPECT_NEAR(hit.Point.x, 3.5f, 0.05f);
    EXPECT_EQ(CountActive("shot_slug"), 0);
    EXPECT_EQ(CountActive("shot_hit"), 1);
    Seconds(1);
    EXPECT_THAT(HitsOn("far"), IsEmpty());
    EXPECT_EQ(CountActive("shot_hit"), 0);
}

TEST_F(BulletTest, NeverSkipsAThinWall) {
    Enter(R"(<object name="wall" layer="Ground" position="3 0"><BoxCollider size="0.02 4"/><Body/></object>)");
    // Starts run from x = 1 to 1.36 in steps of 0.04, so the bullets' frame steps fall differently
    // around a wall only 0.02 thick, and one that jumped over it would be missed in the count.
    for (int shot = 0; shot < 10; ++shot) Launch("light_bullet", {1 + 0.04f * static_cast<float>(shot), 0});
    Seconds(0.2f);
    EXPECT_THAT(HitsOn("wall"), SizeIs(10));
    EXPECT_EQ(CountActive("shot_ricochet"), 10);
}

TEST_F(BulletTest, HurtsTheTriggersOfGroundAndCratesInPassing) {
    Enter(BodyAt("bush", {2, 0}, "Ground", true) + BodyAt("crate", {4, 0}, "Units", true) +
          BodyAt("enemy", {6, 0}, "Enemy", true) + BodyAt("behind", {8, 0}, "Enemy"));
    At("crate").Add<Crate>();
    Launch("slug");
    Seconds(1);
    for (const char* passed : {"bush", "crate"}) {
        // A passing shot hits the same trigger repeatedly. These hits carry no ParentSender,
        // unlike the one that ends a shot.
        ASSERT_GT(HitsOn(passed).size(), 1u) << passed;
        EXPECT_FALSE(HitsOn(passed).front().ParentSender);
    }
    // Being a trigger is not enough to be passed: this one stops the shot, so behind stays unhurt.
    EXPECT_THAT(HitsOn("enemy"), SizeIs(1));
    EXPECT_THAT(HitsOn("behind"), IsEmpty());
}

TEST_F(BulletTest, TakesAWrapPortal) {
    // The target is at y = 10 and the shot flies along y = 0, so it can arrive only through the
    // portal.
    Enter(R"(<object template="devices/portal" position="2 0" exit="0 10"/>)" + BodyAt("above", {7, 10}, "Enemy"));
    Launch("slug");
    Seconds(1);
    EXPECT_THAT(HitsOn("above"), SizeIs(1));
}

TEST_F(BulletTest, APiercingShotCrossesUnitsAndEndsAtAWall) {
    Enter(BodyAt("first", {2, 0}, "Enemy", true) + BodyAt("second", {4, 0}, "Units") +
          BodyAt("wall", {6, 0}, "Ground"));
    Launch("saw_blade");
    Seconds(0.6f);
    EXPECT_GT(HitsOn("first").size(), 1u);
    EXPECT_GT(HitsOn("second").size(), 1u);
    EXPECT_THAT(HitsOn("wall"), SizeIs(1));
    EXPECT_EQ(CountActive("shot_saw_blade"), 0);
}

TEST_F(BulletTest, ARocketStartsThroughWallsAndChasesTheNearestLivingPlayer) {
    // The wall spans x from -0.3 to 0.7 and the rocket starts inside it at 0.4. The dead player is
    // about 4.7 away and near about 7.3, so distance alone would pick the dead one.
    Enter(BodyAt("wall", {0.2f, 0}, "Ground") + BodyAt("dead", {4, -3}, "Player") + BodyAt("near", {7, 3}, "Player") +
          BodyAt("far", {20, 0}, "Player"));
    At<Body>("dead").isDead = true;
    Launch("enemy_rocket", {0.4f, 0});
    Seconds(0.2f);
    EXPECT_EQ(CountActive("shot_smoke_trail"), 1);
    Seconds(4);
    EXPECT_THAT(HitsOn("near"), SizeIs(1));
    for (const char* spared : {"wall", "dead", "far"}) EXPECT_THAT(HitsOn(spared), IsEmpty()) << spared;
    EXPECT_EQ(CountActive("shot_smoke_trail"), 0);
}

TEST_F(BulletTest, AnEnergyBallHoversAndThenFliesAlongItsLastAim) {
    Enter(BodyAt("prey", {-6, -4}, "Player"));
    const BulletBase& ball = Launch("enemy_energy_ball");
    Seconds(0.6f);
    EXPECT_EQ(ball.Object().Position(), Vec3(0));
    // Moved while the ball still hovers, so a hit proves that the aim was not fixed at launch.
    At("prey").SetPosition2D({-6, 4});
    Seconds(2);
    EXPECT_THAT(HitsOn("prey"), SizeIs(1));
}

TEST_F(BulletTest, BombsAndBarrelsSpareTheirShooterAndHurtWhatTheyTouch) {
    for (const char* shot : {"enemy_bomb", "enemy_barrel"}) {
        // Enter loads the scene anew for each shot, so the hits of the bomb do not count for the
        // barrel.
        Enter(BodyAt("victim", {0, -3}, "Player"));
        const BulletBase& bullet = Launch(shot);
        Seconds(1);
        EXPECT_THAT(HitsOn("shooter"), IsEmpty()) << shot;
        ASSERT_THAT(HitsOn("victim"), SizeIs(1)) << shot;
        EXPECT_EQ(HitsOn("victim").front().Hit, HitType::Explosion);
        EXPECT_FALSE(bullet.Object().IsActive());
    }
}

TEST_F(BulletTest, FlakBurstsAtItsTopAndAnUnlistedBarrelIsDestroyedInTime) {
    Enter(
        R"(<object template="shots/enemy_barrel" name="placed" position="9 0"><BarrelBullet timeToStay="0.5"/></object>)");
    // This barrel is placed in the scene, not pulled from the pool, so its end shows as a Ref
    // turning false, whereas the flak is merely deactivated.
    const Ref<SceneObject> barrel = &At("placed");
    SceneObject& flak = Launch("enemy_flak").Object();
    flak.Get<RigidBody>()->SetVelocity({0, 8});
    Seconds(0.3f);
    EXPECT_TRUE(flak.IsActive() && barrel);
    Seconds(0.4f);
    EXPECT_FALSE(flak.IsActive() || barrel);
    // One burst from each of the two; the sum does not depend on which effect belongs to which
    // shot.
    EXPECT_EQ(CountActive("explosion_small") + CountActive("shot_enemy_blast"), 2);
    Seconds(4);
    EXPECT_EQ(CountActive("explosion_small") + CountActive("shot_enemy_blast"), 0);
}

}  // namespace
}  // namespace Varnel::Game
