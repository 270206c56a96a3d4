/*
 * Arms the shooter with guns assembled from markup and checks their timing, aim, sprites, sounds
 * and beams, along with the table that maps gun numbers to names and tags. CrewGun and CrewLaser
 * produce the markup, Enter hangs it under the shooter, and Arm links the gun to its owner and
 * turns it on. From then on the tests steer through the owner's isFiring and facing, or call the
 * shot methods directly.
 */
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/lasers/gun_laser.h"
#include "weapons_test.h"

namespace Varnel::Game {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class GunTest : public WeaponsTest {
protected:
    // The object must be called "gun", since Arm looks it up as "shooter/gun". Markup in more goes
    // inside the object, where it can adjust or replace parts of the template.
    static std::string CrewGun(std::string_view shot, std::string_view spread = "straight",
                               std::string_view more = "") {
        return fmt::format(R"(<object template="guns/parts/gun" name="gun" position="0 -0.14" id="uzi" grip="0.2"
                                      muzzle="0.5" every="0.25" shot="{}" spread="{}">{}</object>)",
                           shot, spread, more);
    }

    // Swaps the template's Gun for a GunLaser, which Arm still finds as a Gun. Both sides get a
    // beam, because the gun changes sides when its owner turns.
    static std::string CrewLaser() {
        return CrewGun("laser", "straight", R"(
            <Gun remove="true"/>
            <GunLaser repeatTime="0.25" bullet="shots/laser" distanceRay="8">
              <sounds><item clip="guns/SH_laser"/></sounds>
            </GunLaser>
            <use template="guns/parts/flares" color="cyan"/>
            <child path="left"><object template="guns/parts/beam" color="cyan" width="0.2"/></child>
            <child path="right"><object template="guns/parts/beam" color="cyan" width="0.2"/></child>)");
    }

    // Needs an Enter whose carried markup holds the gun. The owner is set before TurnOn, and a few
    // frames pass before the gun is handed back.
    Gun& Arm() {
        Gun& gun = At<Gun>("shooter/gun");
        gun.unitArms = &Owner();
        gun.TurnOn();
        Frames(3);
        return gun;
    }

    static Body& Owner() { return At<Body>("shooter"); }
};

TEST(GunTableTest, ConvertsBetweenNumbersNamesAndTags) {
    for (const GunTable::Row& row : GunTable::Rows()) {
        const std::string listName = GunTable::GunNameById(row.gun);
        EXPECT_EQ(GunTable::GunTransformName(row.objectName), listName);
        EXPECT_EQ(GunTable::GunIndedByName(listName), static_cast<int>(row.gun));
        EXPECT_EQ(GunTable::GunIndedByName(row.objectName), static_cast<int>(row.gun));
        EXPECT_EQ(GunTable::GunFromTagName(row.tag), row.gun);
        // A tag is understood by GunFromTagName alone; as a name it counts as unknown and gives 0.
        EXPECT_EQ(GunTable::GunIndedByName(row.tag), 0);
    }
    EXPECT_EQ(GunTable::GunNameById(GunsList::none), "");
    // An unknown name comes back unchanged, while an unknown tag gives none.
    EXPECT_EQ(GunTable::GunTransformName("spoon"), "spoon");
    EXPECT_EQ(GunTable::GunFromTagName("gSH_flamethrower_gun"), GunsList::none);
}

TEST_F(GunTest, FiresAtOnceThenOnItsTimerTowardWhereItsOwnerFaces) {
    Enter(BodyAt("east", {3, 0}, "Enemy") + BodyAt("west", {-3, 0}, "Enemy"), CrewGun("slug"));
    Arm();
    Owner().isFiring = true;
    Frames();
    EXPECT_EQ(CountActive("shot_slug"), 1);
    const SpriteRenderer& flash = At<SpriteRenderer>("shooter/gun/right/sprite_gun/firing");
    const SpriteRenderer& body = At<SpriteRenderer>("shooter/gun/right/sprite_gun");
    EXPECT_TRUE(flash.IsRunning() && !body.IsRunning());
    Frames(6);
    EXPECT_TRUE(body.IsRunning() && !flash.IsRunning());

    Seconds(0.55f);
    Owner().facing = {-1, 0, 0};
    Seconds(0.3f);
    // With a shot every 0.25 s, those at about 0, 0.25 and 0.5 s go right. The turn comes before
    // the one at about 0.75 s, which goes left.
    EXPECT_THAT(HitsOn("east"), SizeIs(3));
    EXPECT_THAT(HitsOn("west"), SizeIs(1));
    // The gun now shows its left side, so the right body sprite stays off even between shots.
    EXPECT_FALSE(body.IsRunning());
}

TEST_F(GunTest, UsesAllItsShotPointsOrOneAtRandomOrANamedOne) {
    Enter("", CrewGun("violet_bolt", "fan", R"(<Gun bulletShell="shots/shells/small"/>)"));
    Gun& gun = Arm();
    // Ends by waiting 1.5 s so that bullets and shell are back in the pool; otherwise the next
    // count would include them.
    const auto expectFired = [this](int bullets) {
        EXPECT_EQ(CountActive("shot_violet_bolt"), bullets);
        EXPECT_EQ(CountActive("shell_small"), 1);
        Seconds(1.5f);
    };
    gun.OnShot();
    expectFired(3);
    gun.OnShotCurrentPointName("missing");
    // An unknown point fires no bullet, yet the shell is still ejected.
    expectFired(0);
    gun.OnShotCurrentPointName("2");
    expectFired(1);
    gun.OnShot();
    // The name held for one shot only, so all three points of the fan fire again.
    expectFired(3);
    gun.randomlyShoot = true;
    gun.OnShot();
    expectFired(1);
}

TEST_F(GunTest, IsHeardToTheEndWhenItIsThrown) {
    Enter("", CrewGun("slug"));
    Arm().TurnOff();
    Frames(3);
    // The one source left after TurnOff must still be playing; two seconds later it has to be gone
    // as well.
    ASSERT_THAT(Scene::FindAll<AudioSource>(), SizeIs(1));
    EXPECT_TRUE(Scene::Find<AudioSource>()->IsPlaying());
    Seconds(2);
    EXPECT_FALSE(Scene::Find<AudioSource>());
}

TEST_F(GunTest, ShotsAndBeamsOfMachinesHitPlayersExceptInCoOp) {
    for (const char* gun :
         {R"(<object template="guns/enemy/mounted" position="1 0"><Gun alwaysShoot="true"/></object>)",
          R"(<object template="guns/enemy/laser" position="1 0"><GunEnemyLaser alwaysShoot="true"/></object>)"}) {
        for (const bool isCoOp : {false, true}) {
            Enter(BodyAt("player", {3, 0}, "Player") + BodyAt("wall", {5, 0}, "Ground") +
                      std::string(isCoOp ? CO_OP : ""),
                  gun);
            Seconds(2);
            // Outside co-op the player is hit and shields the wall behind. In co-op the shots pass
            // the player, so the wall is hit instead.
            EXPECT_EQ(HitsOn("player").empty(), isCoOp) << gun;
            ASSERT_EQ(HitsOn("wall").empty(), !isCoOp) << gun;
            EXPECT_EQ(HitsOn(isCoOp ? "wall" : "player").front().ParentSender, &At("shooter"));
        }
    }
}

TEST_F(GunTest, ALobLandsOnItsTargetAndWithoutOneJustDrops) {
    Enter(BodyAt("prey", {-9, 2}, "Player"), R"(<object template="guns/enemy/lobber" name="gun"/>)");
    Gun& gun = Arm();
    GunGrenadeDirectionPart& side = *gun.gunRightSide.As<GunGrenadeDirectionPart>();
    // With the ratio and its minimum equal there is no range left between them, so the throw is
    // repeatable.
    side.throwRatio = side.throwRatioMin = 1;
    gun.OnShot();
    gun.target = &At("prey");
    gun.OnShot();
    Seconds(1.1f);
    // Two lobs were fired, but the first had no target and just dropped, which leaves one hit.
    EXPECT_THAT(HitsOn("prey"), SizeIs(1));
    // To the left the speed equals the distance, to the right it is half of it (45 gives 22.5),
    // and at 200 it is 50, not 100.
    for (const auto& [distance, speed] : {std::pair(-45.0f, -45.0f), {0, 0}, {45, 22.5f}, {200, 50}}) {
        EXPECT_FLOAT_EQ(side.BallisticVel({0, 0}, {distance, 0}, 1).x, speed);
    }
}

TEST_F(GunTest, ALaserStopsOnWhatItBurnsAndFollowsItsOwnersTurn) {
    Enter(BodyAt("enemy", {4, 0}, "Enemy"), CrewLaser());
    Arm();
    const LineRenderer& right = At<LineRenderer>("shooter/gun/right/line");
    const LineRenderer& left = At<LineRenderer>("shooter/gun/left/line");
    Owner().isFiring = true;
    Seconds(0.4f);
    // With a repeatTime of 0.25 s, burns at about 0 and 0.25 s fit into 0.4 s.
    EXPECT_THAT(HitsOn("enemy"), SizeIs(2));
    EXPECT_THAT(HitsOn("shooter"), IsEmpty());
    EXPECT_NEAR(right.points.at(1).x, 3.5f, 0.02f);
    // fxStop marks a beam that something blocks, fxEnd one that runs out freely, as it does after
    // the turn below.
    EXPECT_TRUE(At("shooter/gun/fxStop").IsActive() && !At("shooter/gun/fxEnd").IsActive());

    Owner().facing = {-1, 0, 0};
    Frames(3);
    EXPECT_TRUE(left.IsEnabled() && !right.IsEnabled());
    // Nothing stands on the left, so the beam has its full distanceRay of 8.
    EXPECT_NEAR(Distance(left.points.at(0), left.points.at(1)), 8, 0.01f);
    EXPECT_TRUE(!At("shooter/gun/fxStop").IsActive() && At("shooter/gun/fxEnd").IsActive());
}

TEST_F(GunTest, ALaserFallsSilentAndDarkWhenReleasedOrPutAway) {
    Enter("", CrewLaser());
    Gun& gun = Arm();
    const AudioSource& source = At<AudioSource>("shooter/gun");
    const LineRenderer& line = At<LineRenderer>("shooter/gun/right/line");
    // The second true shows that the laser starts again after a release.
    for (const bool isFiring : {true, false, true}) {
        Owner().isFiring = isFiring;
        Seconds(1.2f);
        EXPECT_EQ(source.IsPlaying(), isFiring);
        EXPECT_EQ(line.IsEnabled(), isFiring);
    }
    gun.TurnOff();
    // No frame runs after TurnOff, so the beam and its flare must go dark within the call itself.
    EXPECT_FALSE(line.IsEnabled() || At("shooter/gun/fxStart").IsActiveSelf());
    gun.TurnOn();
    Frames();
    // The owner's isFiring is still true from the last round, so sound resumes without a new
    // press.
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace Varnel::Game
