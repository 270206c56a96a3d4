/*
 * Jumps, walking, slopes, ledges and clips are measured in physics steps of 0.02 s where timing is
 * tight, and in frames of 1/60 s elsewhere. A typical test enters a level built from ground boxes,
 * holds keys and compares positions, velocity or the state name. Keys stay down until released, so
 * tests that loop release them before the next round. Walking covers about 0.105 per step, and
 * many of the expected distances follow from that.
 */
#include "crew_test.h"
#include "player/guy/guy_anim.h"

namespace Varnel::Game {
namespace {

class Movement : public CrewTest {
protected:
    /// Jumps toward a wall whose top is at y = 3, and keeps holding right.
    void JumpAtWall(const std::string& wall) {
        Enter(wall);
        Hold(Key::RightArrow);
        Hold(JUMP);
    }
};

TEST_F(Movement, AJumpAnswersInTheNextStepAndRisesWhileItIsHeld) {
    Enter();
    Hold(JUMP);
    Steps(1);
    EXPECT_GT(Player().velocity().y, 7);
    // Letting go after a single step gives the lowest jump, the measure for the held one below.
    Release(JUMP);
    const float tapped = Flight();

    Frames(3);
    Hold(JUMP);
    EXPECT_GT(Flight(), tapped + 1);
    Seconds(0.5f);
    EXPECT_TRUE(Player().isIdle()) << "a press that is held through the landing starts no second jump";
}

// These are the promises that docs/levels.md makes to level authors.
TEST_F(Movement, EachHoldReachesItsHeightAndDistance) {
    struct Reach {
        std::string_view hold;
        float height;
        float distance;
    };
    for (const Reach& reach : {Reach{"nothing", 2.5f, 4.8f}, Reach{"gun", 2.5f, 4.8f}, Reach{"gun second", 2.3f, 4.2f},
                               Reach{"super gun", 2.05f, 3.6f}}) {
        SCOPED_TRACE(reach.hold);
        Enter();
        Player().Properties().SelectProperty(reach.hold);
        Hold(Key::RightArrow);
        // The run-up brings the Guy to full speed, so the distance is that of a running jump.
        Frames(10);
        Hold(JUMP);
        // Holding a key runs no frame, so this is still the point of takeoff.
        const float start = Place().x;
        EXPECT_NEAR(Flight(), reach.height, 0.05f);
        EXPECT_NEAR(Place().x - start, reach.distance, 0.15f);
        Release(JUMP);
        Release(Key::RightArrow);
    }
}

TEST_F(Movement, AJumpCanStartShortlyAfterTheGroundHasEnded) {
    // Three steps are 0.06 s and still allow the jump; seven are 0.14 s and do not.
    for (const auto& [lateSteps, isJumping] : {std::pair{3, true}, std::pair{7, false}}) {
        Enter("", Ground({-1, -1}, {1, 0}));
        Hold(Key::RightArrow);
        ASSERT_TRUE(Until([] { return !Player().IsGrounded(); }));
        Steps(lateSteps);
        Hold(JUMP);
        Steps(3);
        EXPECT_EQ(Player().velocity().y > 0, isJumping) << lateSteps;
        Release(JUMP);
        Release(Key::RightArrow);
    }
}

TEST_F(Movement, RunsOverSeamsAndSlopesWithoutLeavingTheGroundOrSlowing) {
    // The way leads up a ramp from 4 to 8, over a block and down to 14, and the floor has seams at
    // 1 and 2. It is walked in both directions.
    Enter(R"(<object layer="Ground"><PolygonCollider points="4 0, 8 2, 8 0"/></object>
             <object layer="Ground"><PolygonCollider points="10 0, 10 2, 14 0"/></object>)" +
              Ground({8, 0}, {10, 2}),
          Ground({-5, -1}, {1, 0}) + Ground({1, -1}, {2, 0}, "GroundNoEdge") + Ground({2, -1}, {30, 0}));
    for (const auto& [key, goal] : {std::pair{Key::RightArrow, 16.0f}, std::pair{Key::LeftArrow, -1.0f}}) {
        Hold(key);
        Steps(4);
        // The window around the goal is 0.4 wide and a step about 0.105, so the goal cannot be
        // skipped. A Guy that gets stuck fails the speed check, which ends the loop.
        while (std::abs(Place().x - goal) > 0.2f) {
            const Vec2 before = Place();
            Steps(1);
            ASSERT_TRUE(Player().IsGrounded()) << "at " << before.x;
            ASSERT_NEAR(std::abs(Place().x - before.x), 0.105f, 0.02f) << "at " << before.x;
            ASSERT_LT(std::abs(Place().y - before.y), 0.1f) << "at " << before.x;
        }
        Release(key);
    }
}

TEST_F(Movement, AWalkIsDrawnAdvancingEvenlyFromFrameToFrame) {
    Enter("", Ground({-5, -1}, {60, 0}));
    Hold(Key::RightArrow);
    Seconds(1);
    const auto drawn = [] { return At("Guy").DrawnToWorld().origin; };
    Vec2 last = drawn();
    Frames(1);
    // A step of 0.02 s carries a walker 0.105; a picture every 1/60 s shows five sixths of it, not a step or none.
    const float advance = drawn().x - last.x;
    EXPECT_NEAR(advance, 0.105f * 50 / 60, 0.005f);
    // 120 frames cover 100 steps, so the pattern of six frames to five steps repeats twenty times.
    for (int frame = 0; frame < 120; ++frame) {
        last = drawn();
        Frames(1);
        ASSERT_NEAR(drawn().x - last.x, advance, 1e-3f) << "frame " << frame;
        ASSERT_NEAR(drawn().y, last.y, 1e-3f) << "frame " << frame;
    }
    Release(Key::RightArrow);
}

TEST_F(Movement, StandsStillOnASlopeAndRidesABeltLevel) {
    Enter("", R"(<object layer="Ground"><PolygonCollider points="-4 -2, 4 2, 4 -2"/></object>)");
    const Vec2 onSlope = Place();
    Seconds(1);
    EXPECT_LT(Distance(Place(), onSlope), 0.001f);

    Enter("", R"(<object template="devices/belt" length="20"/>)");
    for (int step = 0; step < 50; ++step) {
        const float before = Place().x;
        Steps(1);
        // The belt carries the Guy 0.05 per step, which is 2.5 per second, without any key.
        ASSERT_NEAR(Place().x - before, 0.05f, 0.005f);
        ASSERT_NEAR(Place().y, STANDING_Y, 0.001f);
    }
}

TEST_F(Movement, NeverHangsOnACornerOrSticksInACrack) {
    for (float x = 0; x < 0.4f; x += 0.02f) {
        Enter(Ground({-3, 0}, {0, 1}, "GroundNoEdge"));
        Player().OnTeleportPosition({x, 2.5f, 0});
        // These frames let the idle state from before the teleport end, or the wait would succeed
        // at once.
        Frames(3);
        EXPECT_TRUE(UntilState("StateIdle", 1.5f)) << "dropped at " << x;
    }
    // The cracks are 0.2 to nearly 0.48 wide and lie right under the starting point. The half
    // second gives the Guy time to sink in if it can.
    for (float half = 0.1f; half < 0.24f; half += 0.02f) {
        Enter("", Ground({-9, -3}, {-half, 0}) + Ground({half, -3}, {9, 0}));
        Seconds(0.5f);
        Hold(Key::RightArrow);
        EXPECT_TRUE(Until([] { return Place().x > 2; }, 1)) << "crack of " << 2 * half;
        Release(Key::RightArrow);
    }
}

TEST_F(Movement, ALockedSideCannotBeWalkedToward) {
    Enter();
    Player().oXLock = SideDirect::left;
    Press(Key::LeftArrow);
    // Exact equality is meant: the locked side allows no movement at all.
    EXPECT_EQ(Place().x, 0);
    Press(Key::RightArrow);
    EXPECT_GT(Place().x, 0);
}

TEST_F(Movement, GrabsALedgeAndClimbsItAtAFreshPress) {
    JumpAtWall(Ground({1, 0}, {9, 3}));
    ASSERT_TRUE(UntilState("StateClimbHold"));
    // Jump is still held from the approach and must not start the climb, so the Guy is still
    // hanging 0.3 from the wall and 0.55 below its top.
    Seconds(0.5f);
    EXPECT_EQ(Player().mgAnims()->CurrentClipName(), "edge");
    EXPECT_LT(Distance(Place(), {0.7f, 2.45f}), 0.01f);

    Release(JUMP);
    Frames(2);
    Press(JUMP);
    ASSERT_TRUE(UntilState("StateMove"));
    EXPECT_NEAR(Place().y, 3 + STANDING_Y, 0.01f);
}

TEST_F(Movement, ALedgeJumpWaitsForThePhysicsStepInSlowMotion) {
    JumpAtWall(Ground({1, 0}, {9, 3}));
    ASSERT_TRUE(UntilState("StateClimbHold"));
    Release(JUMP);
    Seconds(0.5f);

    Time::SetScale(0.2f);
    // At a fifth of the speed a frame lasts 1/300 s of game time, so about six frames pass per
    // step. Starting right after a step, the press is seen well before physics runs and must be
    // kept until then.
    Steps(1);
    Hold(JUMP);
    Steps(3);
    EXPECT_GT(Player().velocity().y, 0);
}

TEST_F(Movement, LetsGoOfALedgeAtDownOrWhenTiredOrWhenItVanishes) {
    // The causes are the down key, three seconds of hanging and the loss of the ground being held.
    const std::function<void()> causes[] = {[] { Hold(Key::DownArrow); }, [this] { Seconds(3); },
                                            [] { Player().ActiveClimb().climbGround->SetActive(false); }};
    for (const auto& cause : causes) {
        JumpAtWall(Ground({1, 0}, {9, 3}));
        ASSERT_TRUE(UntilState("StateClimbHold"));
        cause();
        EXPECT_TRUE(UntilState("StateMove", 1));
        // Only one cause holds this key, but releasing it in each round keeps the next one clean.
        Release(Key::DownArrow);
        Release(JUMP);
    }
}

TEST_F(Movement, GrabsAtAnyFallingSpeed) {
    // Higher drops arrive faster and cover more per step. The uneven spacing also varies where in
    // a step the Guy passes the ledge.
    for (float height = 3.5f; height < 14; height += 0.37f) {
        Enter(Ground({0.27f, 0}, {9, 3}));
        Player().OnTeleportPosition({0, height, 0});
        EXPECT_TRUE(UntilState("StateClimbHold")) << height;
    }
}

TEST_F(Movement, GrabsNeitherASeamNorAnEdgelessCorner) {
    // In the first wall the corner at 3 is covered by a second block, and the real top at 6 is
    // beyond a jump of about 2.5.
    for (const std::string& wall :
         {Ground({1, 0}, {9, 3}) + Ground({1, 3}, {9, 6}), Ground({1, 0}, {9, 3}, "GroundNoEdge")}) {
        JumpAtWall(wall);
        EXPECT_FALSE(UntilState("StateClimbHold", 1.5f));
        EXPECT_TRUE(Player().IsGrounded());
        Release(JUMP);
    }
}

TEST_F(Movement, TheClipFollowsTheHoldAndAnUnknownHoldChangesNothing) {
    Enter();
    Player().Properties().SelectProperty("gun");
    EXPECT_EQ(Player().mgAnims()->CurrentClipName(), "idle_gun");
    Press(JUMP);
    ASSERT_TRUE(UntilState("StateIdle"));
    // The clip follows the state, so one more frame is run before it is read.
    Frames();
    EXPECT_EQ(Player().mgAnims()->CurrentClipName(), "idle_gun_fall");

    // Names are case-sensitive, so "Gun" is unknown: an error is logged and the profile stays as
    // it was.
    Player().Properties().SelectProperty("Gun");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("can't find property hold[ Gun ]")));
    EXPECT_EQ(Player().Profile().hold, "gun");
}

}  // namespace
}  // namespace Varnel::Game
