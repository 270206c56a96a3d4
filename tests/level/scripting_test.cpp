/*
 * Exercises the components that level files use for switches, slow motion, spawners, paths, mesh
 * effects and the pixel camera. Each test describes a small scene in XML, lets frames or seconds
 * pass, and compares the objects with what their settings ask for. The waits are chosen to fall
 * between two events, so changing a delay in the XML means changing the waits as well. Time scale
 * and display resolution belong to the whole engine and not to a scene, which is why some tests
 * check that they are given back.
 */
#include <fmt/core.h>

#include "level/movers/follow_path.h"
#include "level/movers/gliders.h"
#include "level/spawners/cloners.h"
#include "level/switches/fx_time_slow.h"
#include "level/switches/switch_kinds.h"
#include "level/visuals/mesh_effects.h"
#include "level/visuals/pixel_camera.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

class ScriptingTest : public EngineTest {
protected:
    // Counts active top-level objects alone, so an inactive seed that the clones are made from
    // does not add to the number.
    static auto Count(std::string_view name) {
        return std::ranges::count_if(Scene::Root().Children(),
                                     [&](const auto& top) { return top->Name() == name && top->IsActive(); });
    }
};

TEST_F(ScriptingTest, ASwitchDelaysOnlyItsTurningOnAndSkipsTheEnginesComponents) {
    Load(R"(<object name="watched"/><object name="late" active="false"/>
            <object name="scripted"><BoxCollider/><Spiral/></object>
            <object name="switch"><FxTriggerTarget target="/watched" isSwitcher="true"><actives>
              <item component="SceneObject" target="/late" turnAfterTime="0.5"/>
              <item component="Script" action="turnOff" target="/scripted"/>
            </actives></FxTriggerTarget></object>)");
    // Switching the watched object off is what sets off the actions.
    At("watched").SetActive(false);
    Seconds(0.4f);
    EXPECT_FALSE(At("late").IsActive());
    EXPECT_FALSE(At("scripted").GetByTypeName("Spiral")->IsEnabled());
    // The turnOff action reaches the object's script but leaves its collider working.
    EXPECT_TRUE(At<Collider>("scripted").IsEnabled());
    // Now 0.6 seconds have passed, beyond the delay of 0.5.
    Seconds(0.2f);
    EXPECT_TRUE(At("late").IsActive());

    At("watched").SetActive(true);
    Seconds(0.15f);
    // The switch notices its target with a lag and still reports on after 0.15 seconds. At 0.4
    // seconds the late object is already off, which would be too early if the delay of 0.5 held
    // for turning off as well.
    EXPECT_TRUE(At<FxTriggerTarget>("switch").Switch());
    Seconds(0.25f);
    EXPECT_FALSE(At("late").IsActive());
}

TEST_F(ScriptingTest, SlowMotionEndsAtFullSpeedWhenOverlappedOrUnloaded) {
    Load(R"(<object name="a"><FxTimeSlow lerpScale="10"/></object>
            <object name="b" active="false"><FxTimeSlow lerpScale="10" slowValue="0.2"/></object>)");
    Seconds(0.8f);
    At("b").SetActive(true);
    Seconds(0.7f);
    EXPECT_FALSE(At("a").IsActive());
    // The first slow motion has ended, but it must not restore full speed while the second still
    // holds the scale at 0.2.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    EXPECT_TRUE(FxTimeSlow::instance());
    Seconds(1);
    EXPECT_EQ(Time::Scale(), 1);

    At("a").SetActive(true);
    Seconds(0.5f);
    // Unloading in the middle of a slow motion has to reset the scale, or the next scene would run
    // slowly.
    Load("");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(FxTimeSlow::instance());
}

TEST_F(ScriptingTest, ASpawnerRunsOneLoopAndKeepsToItsLimits) {
    Load(R"(<object name="seed" active="false"/><object name="empty"><FxCloner/></object>
            <object name="source"><FxCloner cloneObj="/seed" repeatTime="1" liveTime="0" holdMaxCount="4" maxCountClone="4"/></object>)");
    // Switching off and on again must not leave two loops running, which would fill the limit of 4
    // sooner than the count of 3 below allows.
    At<FxCloner>("source").SetEnabled(false);
    At<FxCloner>("source").SetEnabled(true);
    Seconds(1.5f);
    EXPECT_EQ(Count("seed"), 3);
    Seconds(4);
    // Four more seconds would give room for more clones, but the limit holds at 4.
    EXPECT_EQ(Count("seed"), 4);
    Scene::FindByName("seed")->DestroyNow();
    Seconds(1.3f);
    Scene::FindByName("seed")->DestroyNow();
    Seconds(0.3f);
    EXPECT_FALSE(At("source").IsActive());
}

TEST_F(ScriptingTest, PathsTurnBackWrapOrEnd) {
    // The path starts at a, so the first point asked for is b. After c, "linear" turns back
    // through b to a, "loop" goes on to a, and "once" stays at c.
    for (const auto& [kind, expected] : {std::pair{"linear", "bcbab"}, {"loop", "bcabc"}, {"once", "bcccc"}}) {
        Load(fmt::format(R"(<object name="path"><MovementPath PathType="{}" PathSequence="a, b, c"/>
                            <object name="a"/><object name="b"/><object name="c"/></object>)",
                         kind));
        std::string visited;
        while (visited.size() < 5) visited += At<MovementPath>("path").GetNextPathPoint()->Name();
        EXPECT_EQ(visited, expected);
    }
}

TEST_F(ScriptingTest, SettingsThatMakeNoSenseDoNoHarm) {
    // A ratio of zero, a unit name that does not exist, zero columns, and vertex indices just
    // outside the quad's 0 to 3. The objects must still arrive, stay put or keep their mesh.
    Load(R"(<object name="glider"><FxFollowToPos targetPosition="1 0" speed="7" ratio="0"/></object>
            <object name="rider" position="3 0"><FxFollowPositionUnit rootUnit="/glider" nameUnit="missing"/></object>
            <object name="mesh"><MeshRenderer/><FXWave/><AnimatedOffset colCount="0"/><FxWavePlane moveVertices="-1, 4"/></object>)");
    Seconds(0.5f);
    EXPECT_NEAR(At("glider").Position().x, 1, 0.05f);
    EXPECT_EQ(At("rider").Position().x, 3);
    EXPECT_TRUE(At<MeshRenderer>("mesh").mesh == Mesh::Quad());
}

TEST_F(ScriptingTest, ASwayingMeshStandsStillInThePause) {
    Load(R"(<object name="flag"><MeshRenderer/><FxWavePlane moveVertices="0"/></object>)");
    Frames(5);
    Time::SetScale(0);
    const Mesh paused = At<MeshRenderer>("flag").mesh;
    // Without this the test would also pass for a mesh that had not swayed at all.
    EXPECT_FALSE(paused == Mesh::Quad());
    Frames(5);
    EXPECT_TRUE(At<MeshRenderer>("flag").mesh == paused);
}

TEST_F(ScriptingTest, ThePixelCameraFollowsItsSizeAndGivesTheScreenBack) {
    Load(R"(<object name="view"><Camera/></object><object name="pixels"><PixelCamera TargetCamera="/view"/></object>)");
    Frames();
    // The width follows from the height and the screen's shape: 240 * 16 / 9 is 426.7, rounded to
    // 427, and 120 gives 213.
    EXPECT_EQ(At<Camera>("view").target.PixelSize(), Vec2(427, 240));
    At<PixelCamera>("pixels").PixelHeight = 120;
    Frames();
    EXPECT_EQ(At<Camera>("view").target.PixelSize(), Vec2(213, 120));
    // Put back in its place in the next frame, wherever it is moved.
    At("pixels").SetPosition({5, 7, 0});
    At("pixels").SetLocalScale(Vec3(2));
    Frames();
    EXPECT_EQ(At("pixels").Position(), Vec3(0));
    EXPECT_EQ(At("pixels").LocalScale(), Vec3(1));
    At("pixels").SetActive(false);
    // With no target left, the camera draws to the screen again.
    EXPECT_FALSE(At<Camera>("view").target);
}

TEST_F(ScriptingTest, APixelCameraThatIsSwitchedOffLeavesNoDisplayInTheLevel) {
    Load(R"(<object name="view"><Camera background="#ffffff"/></object>
            <object name="pixels"><PixelCamera TargetCamera="/view"/></object>)");
    Frames();
    // Its last picture, which the display still holds.
    RenderSystem::Current().TakeShot();
    At<PixelCamera>("pixels").SetEnabled(false);
    // Blue, so that a leftover display with its white picture would show in the middle of the
    // shot.
    At<Camera>("view").background = {0, 0, 1, 1};
    Frames();
    // The view looks at the origin, where the display stands with its last picture.
    const Bitmap shot = RenderSystem::Current().TakeShot();
    // The mask drops the top byte and leaves the colour, here pure blue.
    EXPECT_EQ(shot.Row(shot.Height() / 2)[shot.Width() / 2] & 0xFFFFFF, 0x0000FFu);
    At<PixelCamera>("pixels").SetEnabled(true);
    Frames();
    // Switched on again, the display must show a new picture and not the white one from before.
    EXPECT_EQ(RenderSystem::Current().TakeShot().Row(shot.Height() / 2)[shot.Width() / 2] & 0xFFFFFF, 0x0000FFu);
}

TEST_F(ScriptingTest, ThePixelCameraFillsALargeScreenToItsLastRow) {
    // At this height each of the 240 pixel rows covers 9 screen rows. The last one starts at 239 *
    // 9 = 2151, so rows 2152 and 2159 both lie in it.
    Display::SetResolution({3840, 2160}, false);
    Load(R"(<object name="view"><Camera background="#ffffff"/></object>
            <object name="pixels"><PixelCamera TargetCamera="/view"/></object>)");
    Frames();
    const Bitmap shot = RenderSystem::Current().TakeShot();
    // Each row as white as the view behind it.
    for (const int y : {0, 1079, 2152, 2159}) {
        const std::span<const Pixel> row(shot.Row(y), 3840);
        // Counting the whole row catches a gap at the left or right edge as well.
        EXPECT_EQ(std::ranges::count_if(row, [](Pixel pixel) { return (pixel & 0xFFFFFF) == 0xFFFFFF; }), 3840)
            << "row " << y;
    }
}

}  // namespace
}  // namespace Varnel::Game
