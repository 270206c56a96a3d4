/*
 * Asks casts and overlap queries about small scenes whose answers can be worked out by hand. It
 * covers the exact geometry of hits, the order of lists, the effect of changes made since the last
 * query, and colliders of very different sizes. Most changes are followed by a query with no step
 * between, so the queries themselves must take account of them. Names turns a list of colliders
 * into object names, so that a failed comparison can be read.
 */
#include "platform/physics/physics.h"
#include "support/engine_test.h"

namespace Varnel {
namespace {

using namespace Physics;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class PhysicsQueryTest : public EngineTest {};

// Keeps the order of the list, which the tests of ordering rely on. Each reference must still
// point to a living collider.
std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    for (const auto& collider : colliders) names.push_back(collider->Object().Name());
    return names;
}

// The floor spans x from -2 to 2 with its top at 0. The ball has a radius of 1 after scaling. The
// mirrored ramp has its corners at (20, 0), (16, 4) and (16, 0), so its slope is the line x + y =
// 20.
TEST_F(PhysicsQueryTest, CastsHitTheExactSurface) {
    Load(R"(<object name="floor" position="0 -1"><BoxCollider size="4 2"/></object>
            <object name="ball" position="10 0" scale="2 2 1"><CircleCollider isTrigger="true"/></object>
            <object name="ramp" position="20 0" scale="-1 1 1"><PolygonCollider points="0 0, 4 4, 4 0"/></object>)");
    // Serves both as each part of the slope's unit normal and as half the diagonal of a unit box,
    // which is how far the turned box reaches down.
    const float diagonal = std::sqrt(0.5f);
    // Distances are in world units even when the direction is not of unit length, as in the first
    // case. For the corner, the circle's centre passes 0.3 beside it, so it touches when 0.4
    // above: 3 - 0.4 = 2.6, with normal (0.6, 0.8). Where a box meets a flat side, the point is
    // the middle of the shared stretch: 1.5 to 2 gives 1.75. A cast that starts inside hits at
    // distance 0, with the normal against its direction.
    const struct {
        const char* what;
        CastHit hit;
        Vec2 point, normal;
        float distance;
    } cases[] = {
        {"ray, box", Raycast({1, 50}, {0, -3}, UNBOUNDED, ALL_LAYERS), {1, 0}, UP, 50},
        {"ray, circle", Linecast({5, 0}, {12, 0}, ALL_LAYERS), {9, 0}, LEFT, 4},
        {"ray, mirrored ramp", Raycast({19, 3}, DOWN, 5, ALL_LAYERS), {19, 1}, {diagonal, diagonal}, 2},
        {"circle, side", CircleCast({0, 3}, 0.5f, DOWN, 5, ALL_LAYERS), {0, 0}, UP, 2.5f},
        {"circle, corner", CircleCast({2.3f, 3}, 0.5f, DOWN, 5, ALL_LAYERS), {2, 0}, {0.6f, 0.8f}, 2.6f},
        {"circle, circle", CircleCast({10, 5}, 1, DOWN, 5, ALL_LAYERS), {10, 1}, UP, 3},
        {"box, side", BoxCast({2, 3}, {1, 1}, 0, DOWN, 5, ALL_LAYERS), {1.75f, 0}, UP, 2.5f},
        {"turned box", BoxCast({0, 3}, {1, 1}, 45, DOWN, 5, ALL_LAYERS), {0, 0}, UP, 3 - diagonal},
        {"box, circle", BoxCast({10.2f, 5}, {1, 1}, 0, DOWN, 5, ALL_LAYERS), {10, 1}, UP, 3.5f},
        {"box, ramp's tip", BoxCast({16, 9}, {1, 1}, 0, DOWN, 9, ALL_LAYERS), {16, 4}, UP, 4.5f},
        {"ray from inside", Raycast({1, -1}, RIGHT, 5, ALL_LAYERS), {1, -1}, LEFT, 0},
        {"circle from inside", CircleCast({0, 0.2f}, 0.5f, UP, 5, ALL_LAYERS), {0, 0.2f}, DOWN, 0},
        {"line of no length", Linecast({1, -1}, {1, -1}, ALL_LAYERS), {1, -1}, {0, 0}, 0},
    };
    for (const auto& [what, hit, point, normal, distance] : cases) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(hit);
        EXPECT_LT(Distance(hit.point, point), 1e-4f);
        EXPECT_LT(Distance(hit.normal, normal), 1e-4f);
        EXPECT_NEAR(hit.distance, distance, 1e-4f);
    }
    // The floor is exactly 1 below, so a reach of 0.999 must miss it.
    EXPECT_FALSE(Raycast({0, 1}, DOWN, 0.999f, ALL_LAYERS));
    EXPECT_FALSE(Raycast({0, 1}, UP, UNBOUNDED, ALL_LAYERS));
    // The bounding boxes overlap here, but the floor's corner is about 0.57 from the centre, more
    // than the radius of 0.5.
    EXPECT_FALSE(OverlapCircle({2.4f, 0.4f}, 0.5f, ALL_LAYERS));
    // Inside the ramp's bounding box but beyond its slope: the nearest corner, (18, 3), sums to
    // 21, more than 20. The next area reaches (17, 2), which sums to 19 and so lies within. Both
    // give their corners right to left, which must not matter.
    EXPECT_FALSE(OverlapArea({19, 3}, {18, 4}, ALL_LAYERS));
    EXPECT_TRUE(OverlapArea({19, 2}, {17, 4}, ALL_LAYERS));
}

TEST_F(PhysicsQueryTest, ListsRunNearestFirstThenInOrderOfCreation) {
    Load(R"(<object name="far" position="30 0"><BoxCollider size="20 1"/></object>
            <object name="first" position="4.5 0"><BoxCollider/></object>
            <object name="second" position="4.5 0"><BoxCollider/></object>)");
    // Switching the object off and on must not move it behind its twin, for ties go by creation
    // and not by activation.
    At("first").SetActive(false);
    At("first").SetActive(true);
    At("far").SetLayer(31);

    std::vector<Ref<Collider>> hit;
    for (const CastHit& each : RaycastAll({0, 0}, RIGHT, UNBOUNDED, ALL_LAYERS)) hit.push_back(each.collider);
    EXPECT_THAT(Names(hit), ElementsAre("first", "second", "far"));
    // Seen from x = 19 the order turns round: "far" begins 1 away, while the other two end 14
    // away.
    EXPECT_THAT(Names(OverlapCircleAll({19, 0}, 20, ALL_LAYERS)), ElementsAre("far", "first", "second"));
    // The circle reaches all three objects, so only the layer mask can leave two out. Layer 31 is
    // the highest bit of a 32-bit mask.
    EXPECT_THAT(Names(OverlapCircleAll({0, 0}, 50, 1 << 31)), ElementsAre("far"));
}

// No step runs in this test, so each change must reach the queries by itself. The collider belongs
// to a child, which has to follow when its parent moves.
TEST_F(PhysicsQueryTest, ChangesShowInTheNextQuery) {
    Load(R"(<object name="a"><RigidBody/><object name="b" position="2 0"><BoxCollider/></object></object>)");
    EXPECT_TRUE(OverlapPoint({2, 0}, ALL_LAYERS));
    At("a").SetPosition({10, 0, 0});
    EXPECT_FALSE(OverlapPoint({2, 0}, ALL_LAYERS));
    EXPECT_TRUE(OverlapPoint({12, 0}, ALL_LAYERS));
    // Half a turn about the y axis puts the child on the other side of its parent, at 10 - 2 = 8.
    At("a").SetRotation(AngleAxis(180, {0, 1, 0}));
    EXPECT_TRUE(OverlapPoint({8, 0}, ALL_LAYERS));
    At<BoxCollider>("a/b").SetSize({1, 6});
    // A height of 6 reaches up to 3, so 2.9 is inside only with the new size.
    EXPECT_TRUE(OverlapPoint({8, 2.9f}, ALL_LAYERS));
    At<BoxCollider>("a/b").SetEnabled(false);
    EXPECT_FALSE(OverlapPoint({8, 0}, ALL_LAYERS));
}

// The plank and the ball fit the cells in which colliders are looked up, while the plain is too
// long for them. Whichever way a collider is kept, a list must name it exactly once.
TEST_F(PhysicsQueryTest, EachColliderIsFoundOnceWhateverItSpans) {
    Load(R"(<object name="plank" position="1 0"><BoxCollider size="30 1"/></object>
            <object name="plain" position="0 -3"><BoxCollider size="5000 1"/></object>
            <object name="ball" position="-1 3"><RigidBody gravityScale="0"/><CircleCollider radius="0.5"/></object>)");
    EXPECT_THAT(Names(OverlapAreaAll({-2, -4}, {2, 3}, ALL_LAYERS)), UnorderedElementsAre("ball", "plank", "plain"));
    // Wider than the cells take, so it is compared with the whole of each layer.
    EXPECT_THAT(Names(OverlapAreaAll({-3000, -4}, {3000, 4}, ALL_LAYERS)),
                UnorderedElementsAre("ball", "plank", "plain"));

    // Along the plank and past its end, a cell at a time and then many at once.
    for (const float x : {2.0f, 5.0f, 9.0f, 13.0f, 40.0f}) {
        At("ball").SetPosition({x, 3, 0});
        Steps();
        SCOPED_TRACE(x);
        EXPECT_THAT(Names(OverlapPointAll({x, 3}, ALL_LAYERS)), ElementsAre("ball"));
        // Counts the name rather than looking for it, so a ball listed twice while it crosses
        // cells would fail too. At x = 40 it is outside the area.
        EXPECT_EQ(std::ranges::count(Names(OverlapAreaAll({-20, -1}, {20, 4}, ALL_LAYERS)), "ball"), x < 20 ? 1 : 0);
    }
    // Nothing may be left behind where the ball began.
    EXPECT_FALSE(OverlapPoint({-1, 3}, ALL_LAYERS));
    At("plank").SetActive(false);
    EXPECT_THAT(Names(OverlapAreaAll({-2, -4}, {2, 1}, ALL_LAYERS)), ElementsAre("plain"));
    At("plank").SetActive(true);
    // A collider that comes back must be found again, and still once.
    EXPECT_THAT(Names(OverlapAreaAll({-2, -4}, {2, 1}, ALL_LAYERS)), UnorderedElementsAre("plank", "plain"));

    // Too long for the cells and back, moved each time.
    for (const float length : {2000.0f, 30.0f}) {
        // Size and position change together, with no query between. The plank goes to x = 101 with
        // length 2000 and then to 201 with length 30, and both times it crosses the area from 0 to
        // 250.
        At<BoxCollider>("plank").SetSize({length, 1});
        At("plank").SetPosition({At("plank").Position().x + 100, 0, 0});
        SCOPED_TRACE(length);
        EXPECT_THAT(Names(OverlapPointAll(Vec2(At("plank").Position()), ALL_LAYERS)), ElementsAre("plank"));
        EXPECT_EQ(std::ranges::count(Names(OverlapAreaAll({0, -1}, {250, 1}, ALL_LAYERS)), "plank"), 1);
    }
    // The plank's first place must be empty after it has gone from the cells, out of them and
    // back.
    EXPECT_FALSE(OverlapPoint({1, 0}, ALL_LAYERS));
}

// Boxes without height or width, a body without mass, a polygon whose points lie on one line and a
// tiny circle far from its body must all get through a step.
TEST_F(PhysicsQueryTest, DegenerateInputDoesNoHarm) {
    Load(R"(<object name="sliver" position="900 0"><RigidBody gravityScale="0"/><BoxCollider size="4 0"/></object>
            <object name="flat" scale="0 1 1"><RigidBody mass="0"/><BoxCollider/></object>
            <object name="line"><RigidBody/><PolygonCollider points="0 0, 1 1, 2 2"/></object>
            <object name="speck" position="0 9"><RigidBody/><CircleCollider radius="0.002" offset="50 0"/></object>
            <object name="lost" position="0 5"><RigidBody/><BoxCollider/></object>)");
    Steps();
    At("lost").SetPosition({NAN, 0, 0});
    At<RigidBody>("flat").SetVelocity({UNBOUNDED, NAN});
    Steps(3);
    // One error for the position and one for the velocity, though three steps ran. The flat shapes
    // themselves log nothing.
    EXPECT_EQ(TakeErrors().size(), 2u);

    // A box of no height can still be hit: the sliver lies at y = 0 from x = 898 to 902, so a ray
    // at 901 meets it and the one at 903 passes by.
    EXPECT_NEAR(Raycast({901, 1}, DOWN, 2, ALL_LAYERS).distance, 1, 1e-4f);
    // A box of no size must act as a point, whatever its angle.
    EXPECT_TRUE(BoxCast({901, 1}, {0, 0}, 30, DOWN, 2, ALL_LAYERS));
    EXPECT_FALSE(Raycast({903, 1}, DOWN, 2, ALL_LAYERS));
    // A query with a part that is not a number finds nothing.
    EXPECT_FALSE(Raycast({NAN, 1}, DOWN, 2, ALL_LAYERS));
    EXPECT_FALSE(CircleCast({901, 1}, NAN, DOWN, 2, ALL_LAYERS));
    EXPECT_FALSE(Raycast({901, 1}, {NAN, 0}, NAN, ALL_LAYERS));
    // The object whose position was lost must not be found at its old place either.
    EXPECT_FALSE(OverlapPoint({0, 5}, ALL_LAYERS));
}

}  // namespace
}  // namespace Varnel
