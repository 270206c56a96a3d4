/*
 * Runs the portal, the roaming drone and the follower on small scenes and checks where their
 * objects end up. Positions are read after whole frames or physics steps, since the movers do
 * their work there.
 */
#include "core/movers/move_zone_random.h"
#include "core/movers/screen_offset.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

using MoversTest = EngineTest;

TEST_F(MoversTest, APortalMirrorsOffsetsKeepsDepthAndOffersBulletsATrigger) {
    Load(R"(<object name="portal" position="1 1">
              <ScreenOffset layers="Items" inArea.offsetCenter="0.5 0" inArea.size="2 2"
                            appeardTo.position="10 0" appeardTo.reverseX="true"/>
            </object>
            <object name="item" layer="Items" position="1.5 1.25 3"><CircleCollider/></object>
            <object name="enemy" layer="Enemy" position="1 1"><CircleCollider/></object>)");
    Frames(2);
    // The portal stands at (1, 1) and leads to (11, 1). The item's offset (0.5, 0.25) is mirrored
    // in x, giving 11 - 0.5 = 10.5 and 1 + 0.25 = 1.25, and its depth 3 stays. The enemy is not on
    // a listed layer.
    EXPECT_EQ(At("item").Position(), Vec3(10.5f, 1.25f, 3));
    EXPECT_EQ(At("enemy").Position(), Vec3(1, 1, 0));

    // The area is centred on (1.5, 1) and reaches to (2.5, 2), so this point lies just inside its
    // corner. The trigger sits on a child of the portal.
    const Ref<Collider> trigger = Physics::OverlapPoint({2.4f, 1.9f}, LayersManager::LAYER_MASK_SCREEN_OFFSET_BULLET);
    ASSERT_TRUE(trigger);
    EXPECT_TRUE(trigger->IsTrigger());
    EXPECT_TRUE(trigger->Object().Parent()->Get<ScreenOffset>());
}

TEST_F(MoversTest, ADroneRoamsItsZoneWithoutLeavingIt) {
    Load("<object name='drone' template='devices/drone' position='20 10' range='6 4'/>");
    Vec2 min{20, 10}, max = min;
    for (int step = 0; step < 4000; ++step) {
        Steps();
        min = glm::min(min, Vec2(At("drone").Position()));
        max = glm::max(max, Vec2(At("drone").Position()));
        // An up vector above 0.9 allows a tilt of about 25 degrees.
        ASSERT_GT(At("drone").Up().y, 0.9f);
    }
    // One more than the range of 6 and 4, so a small overshoot passes.
    const Rect zone = Rect::Around({20, 10}, {7, 5});
    EXPECT_TRUE(zone.Contains(min) && zone.Contains(max)) << ToText(min) << " to " << ToText(max);
    EXPECT_GT(max.x - min.x, 2);
    EXPECT_GT(max.y - min.y, 1);
}

TEST_F(MoversTest, AWandererWithoutALeastSpeedStillTurnsBack) {
    Load(R"(<object name="drone" template="devices/drone" range="4 4">
              <MoveZoneRandom speedMin="0" currentSpeedTimeMin="0" currentSpeedTimeMax="0"/>
            </object>)");
    Steps(2000);
    EXPECT_LT(Length(At("drone").Position()), 4);
}

TEST_F(MoversTest, AFollowerStaysWhereItsLeaderEnded) {
    Load(R"(<object name="leader" position="3 4"/>
            <object name="trail"><FxFollow someObject="/leader" offsetPosition="1 0 2"/></object>)");
    // Lets the follower reach (3, 4, 0) + (1, 0, 2) before its leader goes.
    Frames();
    At("leader").DestroyNow();
    Frames();
    EXPECT_EQ(At("trail").Position(), Vec3(4, 4, 2));
}

}  // namespace
}  // namespace Varnel::Game
