/*
 * Tests the shared base of the game's units: finding ground, speed limits, hits, death, carriers
 * and portals. Stage loads scenery and a Walker whose soles stand at a given point. At each
 * physics step the Walker probes the ground with two foot circles and turns the result into
 * gravity and velocity; the tests then read its position and counters, or call Probe directly.
 * Loading a new stage replaces the old walker, so references to it end there.
 */
#include <fmt/core.h>

#include "core/pool/pool_manager.h"
#include "core/units/unit_base.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

const Vec2 LEFT_FOOT{-0.19f, -0.57f};
const Vec2 RIGHT_FOOT{0.19f, -0.57f};
constexpr float FOOT_RADIUS = 0.12f;
// The distance from the unit's origin to its soles: 0.57 down to the feet's centres plus their
// radius of 0.12.
constexpr float STANDING_HEIGHT = 0.69f;

/// Walks as the game's units do: along the ground while it has some, and otherwise it falls.
class Walker : public UnitBase {
public:
    static void Describe(Type<Walker>& type) { type.Base<UnitBase>().Setting("speed", &Walker::speed); }

    using UnitBase::SetIsGrounded, UnitBase::SetIsJumped, UnitBase::SetVelocity, UnitBase::ShowDie;

    bool Probe() {
        // Stays zero unless CheckGround finds a way along the ground, which OnStep relies on.
        way = Vec2(0);
        return CheckGround(Position(), LEFT_FOOT, RIGHT_FOOT, FOOT_RADIUS, std::abs(speed), way);
    }
    void OnHit(const OptionalHit& hit) override { hits.push_back(hit); }
    void OnTeleported() override { ++teleports; }

    float speed = 0;
    Vec2 way{0};
    int airborneSteps = 0;
    int teleports = 0;
    std::vector<OptionalHit> hits;

private:
    void OnStep() override {
        SetDirection({speed, 0, 0});
        SetIsGrounded(Probe());
        airborneSteps += !IsGrounded();
        // On the ground gravity is off, since the probe, not the collider, holds the unit up.
        body->SetGravityScale(IsGrounded() ? 0 : 1);
        // Follows the slope if a way is known. Otherwise it moves level on the ground, and in the
        // air it keeps its falling speed.
        SetVelocity(way != Vec2(0) ? way * std::abs(speed) : Vec2(speed, IsGrounded() ? 0 : velocity().y));
    }
};
VARNEL_REGISTER(Walker);

class CountingCarrier : public Component, public IElevator {
public:
    void OnStepUnit(UnitBase&) override { ++steps; }
    void OnUnstepUnit(UnitBase&) override { ++departures; }

    int steps = 0;
    int departures = 0;
};
VARNEL_REGISTER(CountingCarrier);

// Puts `more` inside the object, so a piece of ground can carry components of its own.
std::string Ground(std::string_view corners, std::string_view name = "ground", std::string_view more = "") {
    return fmt::format("<object name='{}' layer='Ground'><PolygonCollider points='{}'/>{}</object>", name, corners,
                       more);
}

const std::string FLOOR = Ground("-20 -1, 20 -1, 20 0, -20 0", "floor");

class UnitTest : public EngineTest {
protected:
    /// `soles` is the point between the walker's feet.
    Walker& Stage(const std::string& scenery, Vec2 soles, float speed = 0) {
        Load(scenery + fmt::format(R"(<object name="walker" layer="Player" position="{} {}">
                                        <RigidBody fixedRotation="true"/>
                                        <BoxCollider size="0.38 0.9" offset="0 0.1" material.friction="0"/>
                                        <Walker speed="{}"/>
                                      </object>)",
                                   soles.x, soles.y + STANDING_HEIGHT, speed));
        return At<Walker>("walker");
    }

    static Vec2 Soles() { return Vec2(At("walker").Position()) - Vec2(0, STANDING_HEIGHT); }
};

TEST_F(UnitTest, OnlyTheFallIsLimitedAndACarriersVelocityCountsOnce) {
    Walker& walker = Stage("", {0, 0});
    const auto written = [&](Vec2 velocity) { return walker.SetVelocity(velocity), walker.body->Velocity(); };
    walker.SetAdditionalVelocity({5, 0});
    // In the air the carrier's 5 is left out, and a rise of 25 is not limited.
    EXPECT_EQ(written({3, 25}), Vec2(3, 25));
    walker.SetIsGrounded(true);
    walker.SetAdditionalVelocity({1, -1});
    // The fall is cut to -18 first and the carrier's (1, -1) added afterwards: 3 + 1 = 4 and -18 -
    // 1 = -19. The same call again no longer includes it.
    EXPECT_EQ(written({3, -25}), Vec2(4, -19));
    EXPECT_EQ(written({3, -25}), Vec2(3, -18));
}

TEST_F(UnitTest, DoesNotTurnInAPause) {
    Walker& walker = Stage("", {0, 0});
    walker.SetDirection({0, 0, 0});
    Time::SetScale(0.01f);
    walker.SetDirection({-1, 0, 0});
    // The earlier zero direction did not turn the unit either.
    EXPECT_EQ(walker.direction, SideDirect::right);
}

TEST_F(UnitTest, IsHitByMessageAndComesBackFromDeath) {
    Walker& walker = Stage(FLOOR, {0, 0});
    Frames();
    HitMessage{.Power = 3, .unitObject = &walker}.SendTo(walker.Object());
    // The bare message carries no hit, so OnHit receives an empty one.
    walker.Object().Send(HitMessage::MESSAGE);
    ASSERT_EQ(walker.hits.size(), 2u);
    EXPECT_EQ(walker.hits[0]->Power, 3);
    EXPECT_TRUE(walker.hits[0]->unitObject);
    EXPECT_FALSE(walker.hits[1]);

    bool wasActiveAtItsEnd = false;
    // Listeners must be told while the unit is still active, so its end is recorded from inside
    // the event.
    walker.evtDestroyUnit.Add(&walker, [&](UnitBase& unit) { wasActiveAtItsEnd = unit.IsActive(); });
    walker.DestroyMe();
    EXPECT_TRUE(wasActiveAtItsEnd);
    EXPECT_FALSE(walker.IsActive() || walker.Object().IsActive() || At<Collider>("walker").IsEnabled());
    walker.OnResurrection();
    EXPECT_TRUE(walker.IsActive());
    // The box spans heights 0.34 to 1.24, so this point finds it only if its collider is back on.
    EXPECT_TRUE(Physics::OverlapPoint({0, 1}, ALL_LAYERS));
}

TEST_F(UnitTest, ADeathEffectShowsTheBlowsSideAndOutlastsTheUnit) {
    AddFile("templates/remains.xml", "<object><object name='_leftside'/><object name='_rightside'/></object>");
    Walker& walker = Stage(R"(<object name="pool">
                                <PoolManager><items><item prefab="remains" count="1"/></items></PoolManager>
                              </object>)",
                           {0, 0});
    Frames();
    walker.ShowDie({Template::Named("remains"), {2, 3}, NO_ROTATION, 0.5f, HitMessage{.Speed = LEFT}});
    // The effect's 0.5 s must go on without the unit that started them: it is out at 0.4 s and
    // back in the pool at 0.6 s.
    walker.Object().DestroyNow();
    Seconds(0.4f);
    EXPECT_TRUE(At("pool/remains/_leftside").IsActive());
    EXPECT_FALSE(At("pool/remains/_rightside").IsActive());
    Seconds(0.2f);
    EXPECT_FALSE(At("pool/remains").IsActive());
}

TEST_F(UnitTest, SnapsToGroundWithinReachUnlessItJumps) {
    struct Case {
        float height;
        bool isJumped;
        bool isGrounded;
    };
    // Ground is caught from 0.07 below or above, but not from 0.08. A jump prevents it even at
    // 0.03.
    for (const Case test :
         {Case{-0.07f, false, true}, {0.07f, false, true}, {0.08f, false, false}, {0.03f, true, false}}) {
        Walker& walker = Stage(FLOOR, {0, test.height});
        walker.SetIsJumped(test.isJumped);
        // Probe itself moves the unit onto the ground; no physics step is needed for the next
        // check to hold.
        EXPECT_EQ(walker.Probe(), test.isGrounded) << test.height;
        EXPECT_NEAR(Soles().y, test.isGrounded ? 0 : test.height, 1e-4f) << test.height;
    }
}

TEST_F(UnitTest, KeepsToTheGroundOverAHillEitherWay) {
    const std::string hill = Ground("-4 0, -1 1.5, 1 1.5, 4 0");
    for (const float side : {-1.0f, 1.0f}) {
        Walker& walker = Stage(FLOOR + hill, {-5 * side, 0}, 3 * side);
        for (int step = 0; step < 200; ++step) {
            Steps();
            // The height of the hill under the walker: at 2 from the middle it is (4 - 2) / 2 = 1,
            // capped at the top by 1.5. Feet 0.38 apart meet this slope at heights that differ by
            // 0.19, hence the wide tolerance.
            ASSERT_NEAR(Soles().y, Clamp((4 - std::abs(Soles().x)) / 2, 0.0f, 1.5f), 0.16f) << "at " << Soles().x;
        }
        EXPECT_GT(Soles().x * side, 5);
        // Neither the bends at the foot of the hill nor those at its top may throw the walker into
        // the air.
        EXPECT_EQ(walker.airborneSteps, 0);
        EXPECT_EQ(walker.lastHitLeft->Name(), "floor");
    }
}

TEST_F(UnitTest, WithOneFootOverASlopeLearnsTheWayAlongIt) {
    for (const float side : {-1.0f, 1.0f}) {
        const std::string slope = Ground(fmt::format("0 0, {} -3, 0 -3", 3 * side));
        for (const float facing : {-1.0f, 1.0f}) {
            // The slope falls away from the origin at 45 degrees. At a distance of 1 the uphill
            // foot is at 0.81, where the surface is at -0.81, level with the soles; the other foot
            // hangs free.
            Walker& walker = Stage(slope, {side, -0.81f});
            walker.SetDirection({facing, 0, 0});
            EXPECT_TRUE(walker.Probe());
            // For the slope on the right, facing right gives the way down, (1, -1) normalised, and
            // facing left the way up.
            EXPECT_LT(Distance(walker.way, Normalized(Vec2(1, -side)) * facing), 1e-3f) << side << " " << facing;
        }
    }
}

TEST_F(UnitTest, StepsUpALowEdgeButNotUpAWall) {
    for (const float side : {-1.0f, 1.0f}) {
        const auto block = [side](float height) {
            return Ground(fmt::format("0 0, {0} 0, {0} {1}, 0 {1}", 9 * side, height));
        };
        // An edge of 0.15 passes under the box, which starts 0.34 above the soles, and the feet
        // climb it. One of 0.8 meets the box and stops the walker in front of it.
        Stage(FLOOR + block(0.15f), {-side, 0}, 3 * side);
        Steps(50);
        EXPECT_GT(Soles().x * side, 1.5f);
        EXPECT_NEAR(Soles().y, 0.15f, 0.01f);

        Stage(FLOOR + block(0.8f), {-side, 0}, 3 * side);
        Steps(50);
        EXPECT_LT(Soles().x * side, 0);
        EXPECT_NEAR(Soles().y, 0, 0.01f);
    }
}

TEST_F(UnitTest, WithBothFeetInTheAirCatchesARiseThatItFaces) {
    // The rise ends at 0.18, just short of the right foot's centre at 0.19. It climbs 0.14 over a
    // length of 0.28, hence the way (2, 1).
    Walker& climber = Stage(Ground("-0.1 -0.02, 0.18 0.12, 0.18 -0.02"), {0, 0});
    climber.SetDirection({-1, 0, 0});
    // Facing away, the walker finds nothing and must not be moved, because the second probe starts
    // from the same place.
    EXPECT_FALSE(climber.Probe());
    climber.SetDirection({1, 0, 0});
    EXPECT_TRUE(climber.Probe());
    EXPECT_NEAR(Soles().y, 0.106f, 1e-3f);
    EXPECT_LT(Distance(climber.way, Normalized(Vec2(2, 1))), 1e-3f);
}

TEST_F(UnitTest, TellsItsCarrierAtEveryStepAndOnceThatItHasLeft) {
    Walker& walker = Stage(
        Ground("-1 -1, 1 -1, 1 0, -1 0", "carrier", "<CountingCarrier/>") + Ground("1 -1, 9 -1, 9 0, 1 0"), {0, 0}, 2);
    Steps(10);
    EXPECT_EQ(At<CountingCarrier>("carrier").steps, 10);
    EXPECT_EQ(At<CountingCarrier>("carrier").departures, 0);
    Steps(50);
    EXPECT_EQ(At<CountingCarrier>("carrier").departures, 1);
    EXPECT_FALSE(walker.Lift());
}

TEST_F(UnitTest, RidesABeltAtItsSpeedWhetherOrNotItsAreaFindsItToo) {
    const std::string crate =
        R"(<object name="crate" layer="Units" position="2 0.52"><RigidBody/><BoxCollider/></object>)";
    // The second pass adds an area that finds the same units again. If both counted, they would
    // travel 2 instead of 1.
    for (const std::string area : {"", "<BeltElevator layers='Player, Units' areaUnitCollision.size='10 2'/>"}) {
        Stage("<object template='devices/belt_left' length='10'>" + area + "</object>" + crate, {0, 0});
        // Lets both settle on the belt before their starting points are read.
        Steps(5);
        const float walkerStart = Soles().x;
        const float crateStart = At("crate").Position().x;
        Steps(20);
        EXPECT_NEAR(Soles().x - walkerStart, -1, 1e-3f);
        EXPECT_NEAR(At("crate").Position().x - crateStart, -1, 1e-3f);
    }
}

TEST_F(UnitTest, PassesAPairOfPortalsOnceEitherWay) {
    for (const float side : {-1.0f, 1.0f}) {
        Walker& walker = Stage(FLOOR + "<object template='devices/portal_pair' position='-4 1.2' width='8'/>",
                               {3 * side, 0}, 3 * side);
        Steps(50);
        EXPECT_EQ(walker.teleports, 1);
        // Without portals the walk from 3 would end near 6. Passing through takes off the width of
        // 8, which leaves -2.
        EXPECT_NEAR(Soles().x, -2 * side, 0.1f);
        EXPECT_EQ(walker.airborneSteps, 0);
    }
}

}  // namespace
}  // namespace Varnel::Game
