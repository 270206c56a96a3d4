/*
 * Places a camera rig, limits and two players in a scene, moves the players and checks where the
 * camera settles. Build sets up the scene and hands "one" to the follower; "two" stays out, far
 * below, until a test adds or moves it. CameraAfterMoving puts a player somewhere and waits, since
 * the camera covers a share of its way in a step and needs time to arrive. Tests of single steps
 * or frames run the clock themselves.
 */
#include "core/camera/bg_move.h"
#include "core/camera/camera_triggers.h"
#include "core/camera/zone_limitation.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

class Followed : public Component, public ICameraTarget {
public:
    SceneObject& TargetObject() const override { return Object(); }
    bool IsDead() const override { return isDead; }
    void SetOXLock(std::optional<SideDirect> side) override { lock = side; }

    bool isDead = false;
    std::optional<SideDirect> lock;
};
VARNEL_REGISTER(Followed);

class SavedLayers : public Component, public ISavedLayers {
    // Registers itself as the provider of saved layers, and locks the layer named "saved" alone.
    void OnCreate() override { provider<ISavedLayers> = this; }
    bool IsLockGgForWrite(const BgMove& layer) const override { return layer.Object().Name() == "saved"; }
};
VARNEL_REGISTER(SavedLayers);

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "which is " << ToText(Vec2(arg));
    return Distance(Vec2(arg), Vec2(x, y)) < 0.05f;
}

const std::string ROOM = R"(<object name="room" template="camera/zone" width="20" height="6" start="1 1" aim="0 0"/>)";

class CameraTest : public EngineTest {
protected:
    /// The camera rig and two players, of whom "one" is followed.
    void Build(const std::string& limits, const std::string& others = "") {
        AddFile("templates/followed.xml", R"(
            <object layer="Player" tag="Player">
              <Followed/><RigidBody gravityScale="0"/><BoxCollider size="0.5 1"/>
            </object>)");
        Load(R"(<object template="camera/rig"/><object name="limits"><ZoneLimitation/>)" + limits + R"(</object>
                <object name="one" template="followed"/><object name="two" template="followed" position="0 -50"/>)" +
             others);
        Follower().OnNewPlayerAdd(At<Followed>("one"));
    }

    Vec2 CameraAfterMoving(std::string_view player, Vec2 position) {
        At(player).SetPosition2D(position);
        Seconds(4);
        return View();
    }

    static CameraLookPlayer& Follower() { return At<CameraLookPlayer>("camera"); }
    static Vec2 View() { return At("camera").Position(); }
};

TEST_F(CameraTest, CoversAShareOfTheWayToTheMeanAndLeadsByTheLivingPlayersVelocity) {
    Build("");
    Follower().OnNewPlayerAdd(At<Followed>("two"));
    At("one").SetPosition2D({4, 0});
    At("two").SetPosition2D({0, 2});
    At<RigidBody>("one").SetVelocity({10, 0});
    At<RigidBody>("two").SetVelocity({0, 10});
    At<Followed>("two").isDead = true;
    Steps();
    // The mean of (4, 0) and (0, 2) is (2, 1), and a step covers 0.095 of the way there. The dead
    // player still counts in the mean and in the divisor: the living one's velocity of 10 gives a
    // lead of 5 * 0.01 in x, and the dead one's adds nothing in y.
    EXPECT_FLOAT_EQ(View().x, 2 * 0.095f + 5 * 0.01f);
    EXPECT_FLOAT_EQ(View().y, 1 * 0.095f);

    At<Followed>("one").isDead = true;
    const Vec2 held = View();
    Steps(5);
    EXPECT_EQ(View(), held);
}

TEST_F(CameraTest, StaysInsideAPolygonThatPlayersPassThrough) {
    Build(ROOM);
    EXPECT_THAT(CameraAfterMoving("one", {12, 3}), IsNear(12, 3));
    // The room spans 20 by 6 and the camera keeps 0.5 from its edges, so it stops at 19.5 and 5.5.
    EXPECT_THAT(CameraAfterMoving("one", {90, 40}), IsNear(19.5f, 5.5f));
    EXPECT_THAT(CameraAfterMoving("one", {-9, -9}), IsNear(0.5f, 0.5f));

    At("one").SetPosition2D({5, 3});
    At<RigidBody>("one").SetVelocity({0, -5});
    Seconds(2);
    EXPECT_THAT(At("one").Position(), IsNear(5, -7));
}

TEST_F(CameraTest, SlidesBetweenTheEndsOfALine) {
    // The end is given relative to the start: (0, 2) plus (10, 0) is (10, 2).
    Build(R"(<object template="camera/line" position="0 2" to="10 0"/>)");
    EXPECT_THAT(CameraAfterMoving("one", {4, -3}), IsNear(4, 2));
    EXPECT_THAT(CameraAfterMoving("one", {50, 0}), IsNear(10, 2));
}

TEST_F(CameraTest, StartsInTheNearestUnitWithALockAndAimsByItsDisplacement) {
    Build(R"(<object name="point" template="camera/polygon"/>
             <object name="far" template="camera/line" position="-40 0"/>
             <object name="near" template="camera/zone" position="5 0" width="20" height="6" start="1 1" aim="2 1"/>)");
    Frames();
    // The point gives no lock, so the camera starts in the zone, at (5, 0) plus its start of (1,
    // 1). The aim of (2, 1) then moves the target from (10, 2) to (12, 3).
    EXPECT_THAT(View(), IsNear(6, 1));
    EXPECT_THAT(CameraAfterMoving("one", {10, 2}), IsNear(12, 3));
}

TEST_F(CameraTest, ATeleportRightAfterTheLoadHoldsAndChangesTheLimits) {
    Build(ROOM + R"(<object name="cellar" template="camera/zone" position="0 -30" width="20" height="6" aim="0 0"/>
                    <object name="decoy" template="camera/line" position="15 -22"/>)");
    At("one").SetPosition2D({15, -27});
    // No frame has run since the load. The unit is chosen by name, though the decoy lies near the
    // spot too.
    Follower().OnTeleportPosition({15, -27}, "cellar");
    Steps(3);
    EXPECT_THAT(View(), IsNear(15, -27));
    EXPECT_THAT(CameraAfterMoving("one", {60, -60}), IsNear(19.5f, -29.5f));
}

// The caller, who knows where the name came from, tells of it.
TEST_F(CameraTest, ATeleportToNoUsableUnitIsRefusedAndFreesTheCamera) {
    Build(ROOM + R"(<object name="point" template="camera/polygon"/>)");
    Frames();
    for (const char* name : {"nowhere", "point"}) {
        // The refusal still moves the camera to the spot, and (75, 5) is then reached although the
        // room ends at 20.
        EXPECT_FALSE(Follower().OnTeleportPosition({70, 7}, name)) << name;
        EXPECT_EQ(View(), Vec2(70, 7));
        EXPECT_THAT(CameraAfterMoving("one", {75, 5}), IsNear(75, 5));
    }
}

TEST_F(CameraTest, ReAddingAPlayerCancelsOnlyThatRemoval) {
    Build("");
    Followed& one = At<Followed>("one");
    Followed& two = At<Followed>("two");
    Follower().OnNewPlayerAdd(two);
    Follower().OnRemovePlayer(one);
    Follower().OnRemovePlayer(two);
    Follower().OnAddPlayer(one);
    EXPECT_THAT(CameraAfterMoving("one", {3, 0}), IsNear(3, 0));
    EXPECT_EQ(Follower().PlayerCount(), 1);

    Follower().OnAddPlayer(two);
    Follower().OnRemovePlayer(one);
    Frames();
    EXPECT_EQ(Follower().PlayerCount(), 0) << "removals go first";
    Frames();
    EXPECT_EQ(Follower().PlayerCount(), 1);
}

TEST_F(CameraTest, LocksPlayersAtTheSidesAndRisesForOneAtTheTop) {
    Build(R"(<object template="camera/line" to="0 30"/>)");
    CameraAfterMoving("one", {9, 0});
    EXPECT_EQ(At<Followed>("one").lock, SideDirect::right);
    CameraAfterMoving("one", {-9, 0});
    EXPECT_EQ(At<Followed>("one").lock, SideDirect::left);
    CameraAfterMoving("one", {0, 0});
    EXPECT_EQ(At<Followed>("one").lock, std::nullopt);

    // "two" was not added to the follower, yet near the top it lifts the camera, which sinks back
    // once it is far below.
    EXPECT_GT(CameraAfterMoving("two", {0, 6}).y, 1.5f);
    EXPECT_THAT(CameraAfterMoving("two", {0, -50}), IsNear(0, 0));
}

TEST_F(CameraTest, ATriggerHoldsTheCameraAndHandsItBackWithoutAJump) {
    Build(ROOM, R"(<object template="camera/trigger" position="10 3" size="4 4" look="5 1"/>)");
    EXPECT_THAT(CameraAfterMoving("one", {9, 3}), IsNear(15, 4));

    At("one").SetPosition2D({13, 3});
    // The player is out of the trigger at 13, past its edge at 12. At 0.095 of the way a step,
    // three steps take the camera about 0.58 of the 2.24 from (15, 4) to the player, so a jump
    // would break the limit of 0.7.
    Steps(3);
    EXPECT_FALSE(Follower().lockUpdateMove);
    EXPECT_LT(Distance(View(), Vec2(15, 4)), 0.7f);
    EXPECT_THAT(CameraAfterMoving("one", {40, -9}), IsNear(19.5f, 0.5f));
}

TEST_F(CameraTest, AStopZoneIsListedWhileThePlayerIsInItButStopsNothing) {
    Build("", R"(<object template="camera/stop" position="10 3" size="4 4"/>)");
    EXPECT_THAT(CameraAfterMoving("one", {10, 3}), IsNear(10, 3));
    // The zone cuts the upward part of a move while the player is inside, though the camera itself
    // still reached (10, 3).
    EXPECT_EQ(Follower().ClampByStopZones({2, 2}), Vec2(2, 0));
    CameraAfterMoving("one", {0, 0});
    EXPECT_EQ(Follower().ClampByStopZones({2, 2}), Vec2(2, 2));
}

TEST_F(CameraTest, AParallaxLayerIsDrawnInStepWithTheCamera) {
    Build("", R"(<object name="layer"><BgMove oxSpeed="0.5" oySpeed="0"/></object>)");
    At<RigidBody>("one").SetVelocity({6, 3});
    for (int count = 0; count < 60; ++count) {
        Frames();
        const Vec2 drawn = At("layer").DrawnToWorld().origin;
        ASSERT_NEAR(drawn.x, At("camera").DrawnToWorld().origin.x / 2, 1e-4f);
        ASSERT_EQ(drawn.y, 0);
    }
    // Rules out that the loop passed because nothing moved.
    EXPECT_GT(At("layer").Position().x, 2);
}

TEST_F(CameraTest, AtASteadySpeedThePictureScrollsEvenly) {
    Build("");
    constexpr float SPEED = 6;
    At<RigidBody>("one").SetVelocity({SPEED, 0});
    // The lag behind the player must have become constant before the offset is taken.
    Seconds(3);
    // Every frame, and every second one as on a display that shows 30 pictures a second; and in slow motion.
    for (const auto& [framesPerPicture, scale] : {std::pair(1, 1.0f), std::pair(2, 1.0f), std::pair(1, 0.3f)}) {
        Time::SetScale(scale);
        Seconds(2);
        const auto drawnX = [](std::string_view path) { return At(path).DrawnToWorld().origin.x; };
        float player = drawnX("one"), camera = drawnX("camera");
        const float offset = player - camera;
        for (int picture = 0; picture < 30; ++picture) {
            Frames(framesPerPicture);
            // At 60 frames a second this is 6 / 60 = 0.1 a picture, 0.2 at every second frame and
            // 0.03 in slow motion.
            const float advance = SPEED * scale * Time::FRAME * static_cast<float>(framesPerPicture);
            ASSERT_NEAR(drawnX("one") - player, advance, 1e-3f) << framesPerPicture << " " << scale << " " << picture;
            ASSERT_NEAR(drawnX("camera") - camera, advance, 1e-3f)
                << framesPerPicture << " " << scale << " " << picture;
            ASSERT_NEAR(drawnX("one") - drawnX("camera"), offset, 1e-3f);
            player = drawnX("one");
            camera = drawnX("camera");
        }
    }
}

TEST_F(CameraTest, ASavedLayerWaitsForItsRecordAndThenForTheCamera) {
    Build("", R"(<object name="checkpoint"><SavedLayers/></object>
                 <object name="saved"><BgMove/></object><object name="other"><BgMove/></object>)");
    CameraAfterMoving("one", {5, 0});
    EXPECT_THAT(At("saved").Position(), IsNear(0, 0));
    EXPECT_THAT(At("other").Position(), IsNear(5, 0));

    // The layer takes its recorded place of (7, 1) but waits there until the camera passes 20; at
    // 22 it has moved the 2 units beyond that, to 9.
    At<BgMove>("saved").SetTargetCameraPosition({20, 0});
    At<BgMove>("saved").SetDatas({{7, 1, 0}, "saved"});
    CameraAfterMoving("one", {16, 0});
    EXPECT_THAT(At("saved").Position(), IsNear(7, 1));
    CameraAfterMoving("one", {22, 0});
    EXPECT_THAT(At("saved").Position(), IsNear(9, 1));
}

}  // namespace
}  // namespace Varnel::Game
