/*
 * Loads small scenes from XML, advances the simulation and compares positions, velocities and
 * callbacks with values worked out by hand. The expected numbers rest on a step of 0.02 seconds,
 * so a speed of 3.1 covers 0.062 in one step. ContactDiary turns callbacks into a string, which
 * lets one comparison check their kind, their number and their order. Changes made between steps,
 * such as teleports, layers and activation, are checked by what the following steps do with them.
 */
#include <gmock/gmock.h>

#include "platform/physics/body_proxy.h"
#include "platform/physics/convex.h"
#include "platform/physics/physics.h"
#include "support/engine_test.h"

namespace Varnel {
namespace {

// Its top lies at y = 0, since the box is 1 high and centred at -0.5. It reaches from x = -10 to
// 10.
const std::string FLOOR = R"(<object name="floor" position="0 -0.5"><BoxCollider size="20 1"/></object>)";

/// Notes each callback as a letter: Enter, Stay, eXit; capitals for collisions.
class ContactDiary : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override {
        entries += 'e';
        // Runs after the letter is noted, so the entry is recorded even when the callback destroys
        // objects.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { entries += 's'; }
    void OnTriggerExit(Collider&) override { entries += 'x'; }
    void OnCollisionEnter(const Collision& collision) override {
        entries += 'E';
        // Keeps the normal of the latest Enter; later Stay callbacks leave it alone.
        normal = collision.normal;
    }
    void OnCollisionStay(const Collision&) override { entries += 'S'; }
    void OnCollisionExit(const Collision&) override { entries += 'X'; }

    std::string entries;
    Vec2 normal{0};
    // Optional: left empty, entering a trigger is only noted.
    std::function<void(Collider&)> onEnter;
};

class PhysicsBodyTest : public EngineTest {};

// The child's box is doubled to 2 by 2 and centred 1 below the body, so its underside is 2 below
// it and the body rests at y = 2. Lowering the floor by 5 must wake the sleeping body, which then
// rests at -3.
TEST_F(PhysicsBodyTest, RestsOnAChildsColliderAndFallsWhenTheGroundGoes) {
    Load(FLOOR + R"(<object name="a" position="0 3"><RigidBody/>
                      <object name="foot" position="0 -1" scale="2 2 1"><BoxCollider/></object></object>)");
    Seconds(2);
    EXPECT_NEAR(At("a").Position().y, 2, 0.02f);
    EXPECT_TRUE(At<RigidBody>("a").IsSleeping());
    At("floor").Move({0, -5});
    Seconds(3);
    EXPECT_NEAR(At("a").Position().y, -3, 0.02f);
    At("floor").SetActive(false);
    Seconds(1);
    EXPECT_LT(At("a").Position().y, -5);
}

// An impulse of 8 on mass 4 gives a speed of 2, which must outlast being inactive. The force of
// 200 then adds 200 / 4 * 0.02 = 1 upwards. From the teleport to x = 10 one step moves the body by
// (0.04, 0.02), and its depth of 7 stays.
TEST_F(PhysicsBodyTest, MotionSurvivesTeleportsAndCanBeSetWhileInactive) {
    Load(R"(<object name="a" position="0 0 7"><RigidBody mass="4" gravityScale="0"/></object>)");
    RigidBody& body = At<RigidBody>("a");
    body.Sleep();
    At("a").SetActive(false);
    body.AddForce({8, 0}, ForceMode::impulse);
    At("a").SetActive(true);
    Steps();
    At("a").SetPosition2D({10, 0});
    body.AddForce({0, 200});
    Steps();
    EXPECT_LT(Distance(body.Velocity(), {2, 1}), 1e-5f);
    EXPECT_LT(Distance(At("a").Position(), {10.04f, 0.02f, 7}), 1e-5f);

    body.SetKinematic(true);
    // Turning kinematic drops the velocity that the body had.
    EXPECT_EQ(body.Velocity(), Vec2(0));
    body.MoveTo({30, 1});
    // MoveTo only sets a destination. The position changes when the simulation steps, unlike with
    // SetPosition2D.
    EXPECT_LT(At("a").Position().x, 11);
    Steps(3);
    EXPECT_EQ(At("a").Position(), Vec3(30, 1, 7));
}

// The centre of mass is the circle's, at (2, 0), so a push at (3, 0) has an arm of 1. The speed is
// 3 / 3 = 1. A disc's inertia is half of mass times radius squared, here 1.5, so the spin is 3 * 1
// / 1.5 = 2 radians a second. After 0.1 seconds the centre has risen by 0.1 and has not moved
// sideways, as it would when turning about the object's origin.
TEST_F(PhysicsBodyTest, APushTurnsABodyAboutItsCentreOfMass) {
    Load(R"(<object name="a"><RigidBody mass="3" gravityScale="0" angularDrag="0"/>
              <CircleCollider radius="1" offset="2 0"/></object>)");
    RigidBody& body = At<RigidBody>("a");
    body.AddForceAt({0, 3}, {3, 0}, ForceMode::impulse);
    Steps(5);
    EXPECT_LT(Distance(body.Velocity(), UP), 1e-4f);
    EXPECT_NEAR(body.AngularVelocity(), 2 * DEGREES_PER_RADIAN, 0.01f);
    EXPECT_LT(Distance(At<Collider>("a").Bounds().Center(), {2, 0.1f}), 1e-4f);
}

TEST_F(PhysicsBodyTest, SpinningKeepsMirroring) {
    const std::string spinner = R"(<RigidBody gravityScale="0" angularDrag="0" angularVelocity="90"/>)";
    Load("<object name='turned'>" + spinner + "</object><object name='scaled' scale='-1 1 1'>" + spinner +
         "<object name='child'>" + spinner + "</object></object>");
    // Half a turn about the y axis mirrors x just as the scale of -1 does, so the same
    // expectations fit both objects.
    At("turned").SetRotation(AngleAxis(180, {0, 1, 0}));
    // Fifty steps make one second, a quarter turn at 90 degrees a second.
    Steps(50);
    for (const char* path : {"turned", "scaled", "scaled/child"}) {
        // Up turns to the left, mirrored or not. It is right that shows the mirroring: first
        // flipped to the left, then turned down, where an unmirrored object would give up. The
        // child has a body of its own and must end at the same quarter turn, not at the sum of its
        // own and its parent's.
        EXPECT_LT(Distance(At(path).ToWorld().Apply(UP), LEFT), 1e-3f) << path;
        EXPECT_LT(Distance(At(path).ToWorld().Apply(RIGHT), DOWN), 1e-3f) << path;
    }
}

TEST_F(PhysicsBodyTest, AWalkerCrossesSeamsAndStopsAtAWall) {
    std::string scene = R"(<object name="wall" position="20 0"><BoxCollider size="1 4"/></object>
        <object name="walker"><RigidBody fixedRotation="true"/><BoxCollider material.friction="0"/></object>)";
    for (int x = 0; x < 20; ++x)
        scene += fmt::format("<object name='tile' position='{} -0.5'><BoxCollider/></object>", x);
    // Just above the tiles, level with them and sunk 0.06 into them. In none of these may the edge
    // between two tiles catch the walker.
    for (const float height : {0.51f, 0.5f, 0.44f}) {
        Load(scene);
        // Enough to reach the wall: 330 steps of 0.062 would cover 20.46, and the wall stops the
        // walker after 19.
        for (int step = 0; step < 330; ++step) {
            const float x = At("walker").Position().x;
            // Height and velocity are set afresh before each step, so neither gravity nor an
            // earlier contact adds up over the walk.
            At("walker").SetPosition2D({x, height});
            At<RigidBody>("walker").SetVelocity({3.1f, 0});
            Steps();
            // From below 18.9 a full step ends before 18.97, still short of the wall. Nearer than
            // that the step may be cut short, so it is not checked.
            if (x < 18.9f) {
                ASSERT_NEAR(At("walker").Position().x, x + 0.062f, 1e-3f) << height;
            }
        }
        // The wall's face is at 19.5 and the walker is half a unit wide on each side.
        EXPECT_NEAR(At("walker").Position().x, 19, 0.03f) << height;
    }
}

// Each round moves the box slightly and mirrors it, which also shifts its off-centre collider. The
// contact must go on as a Stay instead of ending and beginning again; only the jump to a height of
// 2 ends it.
TEST_F(PhysicsBodyTest, ACollisionOutlivesSmallTeleportsAndTurning) {
    Load(R"(<object name="lift" position="0 -0.5"><RigidBody type="kinematic"/><BoxCollider size="9 1"/></object>
            <object name="a" position="0 0.5"><RigidBody/><BoxCollider offset="0.1 0"/></object>)");
    const auto& lift = At("lift").Add<ContactDiary>();
    const auto& walker = At("a").Add<ContactDiary>();
    for (const float height : {0.5f, 0.54f, 0.49f, 0.53f, 2.0f}) {
        At("a").SetPosition2D({0, height});
        At("a").SetLocalScale(At("a").LocalScale() * Vec3(-1, 1, 1));
        Steps();
    }
    EXPECT_EQ(lift.entries, "ESSSX");
    EXPECT_EQ(walker.entries, "ESSSX");
    // Each side gets the normal that points towards itself from the other.
    EXPECT_EQ(walker.normal, UP);
    EXPECT_EQ(lift.normal, DOWN);
}

// The circle sits on a child, while the diary on the body's own object gets the callbacks. Two
// steps give "es", switching off and on gives "xe", and moving away gives "x".
TEST_F(PhysicsBodyTest, AStaticTriggerNoticesEachEntryOfABody) {
    for (const char* type : {"dynamic", "kinematic"}) {
        Load(FLOOR + fmt::format(R"(<object name="zone"><BoxCollider size="4 4" isTrigger="true"/></object>
            <object name="a" position="0 1"><RigidBody type="{}"/><object name="b"><CircleCollider/></object></object>)",
                                 type));
        const auto& zone = At("zone").Add<ContactDiary>();
        const auto& body = At("a").Add<ContactDiary>();
        Steps(2);
        At("a").SetActive(false);
        // No step runs between the two calls, yet the body must count as having left and entered
        // again.
        At("a").SetActive(true);
        Steps();
        At("a").Move({0, 9});
        Steps(2);
        EXPECT_EQ(zone.entries, "esxex") << type;
        EXPECT_EQ(body.entries, "esxex") << type;
    }
}

// The box overlaps the zone from the start, but no small letter appears since their layers do not
// meet. Moving the floor to the zone's layer must end a contact that already exists, so "ES" gains
// an X and the box falls.
TEST_F(PhysicsBodyTest, TheLayerMatrixFiltersContactsAlsoAfterAChange) {
    Load(FLOOR + R"(<object name="zone" layer="Background"><BoxCollider isTrigger="true"/></object>
                    <object name="a" position="0 0.5"><RigidBody/><BoxCollider/></object>)");
    const auto& diary = At("a").Add<ContactDiary>();
    Steps(2);
    At("floor").SetLayer(At("zone").Layer());
    Seconds(1);
    EXPECT_EQ(diary.entries, "ESX");
    EXPECT_LT(At("a").Position().y, -2);
}

// Both bodies overlap the coin when the first callback destroys the coin and one of them. The
// entry still due for the other body must then be dropped, which leaves the count at 1.
TEST_F(PhysicsBodyTest, ACallbackMayDestroyEitherSide) {
    Load(R"(<object name="coin"><BoxCollider isTrigger="true"/></object>
            <object name="a"><RigidBody/><BoxCollider/></object>
            <object name="b"><RigidBody/><BoxCollider/></object>)");
    int collected = 0;
    At("coin").Add<ContactDiary>().onEnter = [&](Collider& other) {
        ++collected;
        other.Object().DestroyNow();
        At("coin").DestroyNow();
    };
    Steps(3);
    EXPECT_EQ(collected, 1);
    EXPECT_FALSE(Scene::FindByName("a"));
    EXPECT_TRUE(Scene::FindByName("b"));
}

TEST_F(PhysicsBodyTest, AValueThatIsNotANumberIsLoggedOnceAndKeptFromTheSimulation) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // The names are part of the expected message, as in "a velocity of", so they must match the
    // wording of the log.
    const std::vector<std::pair<std::string, std::function<void(RigidBody&)>>> faults{
        {"velocity",
         [&](RigidBody& body) {
             body.SetVelocity({nan, 1});
         }},
        {"spin", [&](RigidBody& body) { body.SetAngularVelocity(infinity); }},
        {"force",
         [&](RigidBody& body) {
             body.AddForce({0, nan}, ForceMode::impulse);
         }},
        {"point of force",
         [&](RigidBody& body) {
             body.AddForceAt(UP, {nan, 0});
         }},
        {"destination",
         [&](RigidBody& body) {
             body.MoveTo({-infinity, 0});
         }},
        {"position",
         [&](RigidBody& body) {
             // Goes through the object rather than the body, so the bad value reaches the
             // simulation by way of the transform.
             body.Object().SetPosition2D({nan, nan});
         }},
    };
    for (const auto& [what, fault] : faults) {
        SCOPED_TRACE(what);
        Load(R"(<object name="a" position="1 2"><RigidBody gravityScale="0" velocity="1 0"/><BoxCollider/></object>)");
        RigidBody& body = At<RigidBody>("a");
        Steps();
        // The fault is repeated to show that it is logged once and not at each call or step.
        for (int time = 0; time < 3; ++time) {
            fault(body);
            Steps();
        }
        const std::vector<std::string> logged = TakeErrors();
        // TakeErrors is asked once per fault, and the size is asserted first because the next
        // lines read the first entry.
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_THAT(logged[0], testing::HasSubstr("a " + what + " of "));
        EXPECT_THAT(logged[0], testing::HasSubstr("not a number"));
        // Looks at the simulated body as well as the component, since a bad value might be kept
        // from one and still reach the other.
        EXPECT_TRUE(IsFinite(body.Velocity()) &&
                    IsFinite(Vec2(FromBox2D(BodyProxy::Of(body).Simulated().GetPosition()))));
    }
}

}  // namespace
}  // namespace Varnel
