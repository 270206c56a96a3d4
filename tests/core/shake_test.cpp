/*
 * Watches the camera's lens while shake effects are fired at it. An effect starts when its object
 * is activated; the tests then advance physics steps and read the lens's position, zoom or roll.
 * Most of the timing depends on letting the level's first second pass, because shakes fired at its
 * start do not take.
 */
#include "core/camera/shakers.h"
#include "platform/render/camera.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

class ShakeTest : public EngineTest {
protected:
    void Build(const std::string& effects) {
        Load(R"(<object template="camera/rig"/><object name="limits"><ZoneLimitation/></object>)" + effects);
    }

    // Switches off first, so that an effect that is already active starts again.
    static void Fire(std::string_view effect) {
        At(effect).SetActive(false);
        At(effect).SetActive(true);
    }

    /// The least and the greatest value that `read` gives in that many physics steps.
    template <class Reader>
    std::pair<float, float> Swing(int steps, Reader read) {
        // Starts inverted, so the first reading replaces both ends.
        std::pair range{UNBOUNDED, -UNBOUNDED};
        for (int count = 0; count < steps; ++count) {
            Steps();
            range = {std::min(range.first, read()), std::max(range.second, read())};
        }
        return range;
    }

    static SceneObject& Lens() { return At("camera/Cam In"); }
    static bool IsShaking() { return Lens().Get<Shaking>()->IsShaking(); }
};

TEST_F(ShakeTest, SwingsToBothSidesOfItsAxisAndComesToRest) {
    Build(R"(<object name="blast" active="false"><ActivShake lockY="true"/></object>)");
    // Waits out the level's start, during which a shake would be ignored.
    Seconds(1.1f);
    Fire("blast");
    const auto [left, right] = Swing(20, [] { return Lens().LocalPosition().x; });
    EXPECT_LT(left, -0.4f);
    // The first swing stays within 0.5; the one to the other side is already weaker.
    EXPECT_GE(left, -0.5f);
    EXPECT_GT(right, 0.3f);
    EXPECT_EQ(Lens().LocalPosition().y, 0);
    Steps(33);
    EXPECT_EQ(Lens().LocalPosition(), Vec3(0));
}

TEST_F(ShakeTest, ALowerPriorityIsIgnoredAnEqualOneRestartsAndAHigherOneReplaces) {
    Build(R"(<object name="low" active="false"><ActivShake priority="2" time="9"/></object>
             <object name="usual" active="false"><ActivShake priority="5" time="1"/></object>
             <object name="high" active="false"><ActivShake priority="7" time="0.1"/></object>)");
    // How long shaking goes on after the second effect, fired 0.5 s into a shake of 1 s. "low" is
    // ignored and leaves the remaining 0.5 s, though its own time is 9; "usual" starts its full
    // second anew; "high" cuts it to 0.1 s.
    const std::pair<const char*, float> SECONDS_LEFT[]{{"low", 0.5f}, {"usual", 1}, {"high", 0.1f}};
    for (const auto& [second, left] : SECONDS_LEFT) {
        Seconds(1.1f);
        Fire("usual");
        Seconds(0.5f);
        Fire(second);
        // Looks 0.06 s before the expected end, and then 0.06 s after it.
        Seconds(left - 0.06f);
        EXPECT_TRUE(IsShaking()) << second;
        Seconds(0.12f);
        EXPECT_FALSE(IsShaking()) << second;
    }
}

TEST_F(ShakeTest, AtALevelsStartOnlyLaterRollsAndZoomsWorkAndBothAreUndone) {
    Build(R"(<object name="quake" template="camera/shakes/quake"/>)");
    const auto size = [] { return Lens().Get<Camera>()->size; };
    // The height of the lens's right-hand axis: negative when rolled clockwise, positive the other
    // way.
    const auto roll = [] { return Lens().Right().y; };
    // The effect was active from the moment of loading, and yet the zoom has not changed.
    EXPECT_EQ(Swing(10, size), std::pair(5.0f, 5.0f));

    Fire("quake");
    // Even now the shake is refused, while the zoom and the roll of the same effect work.
    EXPECT_FALSE(IsShaking());
    const auto [smallest, largest] = Swing(25, size);
    EXPECT_LT(smallest, 5);
    EXPECT_GT(largest, 5);
    const auto [clockwise, counterClockwise] = Swing(25, roll);
    EXPECT_LT(clockwise, 0);
    EXPECT_GT(counterClockwise, 0);

    Seconds(2);
    EXPECT_NEAR(size(), 5, 1e-3f);
    EXPECT_EQ(Lens().LocalRotation(), NO_ROTATION);
}

}  // namespace
}  // namespace Varnel::Game
