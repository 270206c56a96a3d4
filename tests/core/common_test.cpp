/*
 * Checks the layer lists and the maths helpers through their results alone. No scene is needed
 * except where layer names are compared with those that loaded objects get.
 */
#include <array>
#include <cmath>

#include "core/common/layers.h"
#include "core/common/utils.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

using CommonTest = EngineTest;

TEST_F(CommonTest, LayerNamesJoinIntoAMaskAndUnknownOnesAreLogged) {
    // Two names set bits 8 and 10: 256 + 1024 = 0x500.
    EXPECT_EQ(Parsed<LayerList>("Ground, Player").mask, 0x500);
    EXPECT_EQ(Parsed<LayerList>("my Defult layer").mask, 1);
    // Unknown names are dropped, and the text does not follow the order of the input.
    EXPECT_EQ(ToText(Parsed<LayerList>("Boom, Default, Cam_Zone, Units")), "Units, Boom");
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("layer name [Default] does not exist", "layer name [Cam_Zone] does not exist"));
}

TEST_F(CommonTest, LayerMasksAgreeWithTheProjectsLayers) {
    for (int index = 8; index <= 20; ++index) {
        const std::string name = ToText(LayerList{1 << index});
        Load("<object name='probe' layer='" + name + "'/>");
        EXPECT_EQ(At("probe").Layer(), index) << name;
    }
}

TEST_F(CommonTest, RandomRangeGivesItsEndsHalfAsOften) {
    // With its ends reversed the range is not drawn from: the result is exactly 1.
    EXPECT_EQ(Utils::RandomRange(3.0f, 1.0f), 1.0f);
    std::array<int, 3> counts{};
    for (int draw = 0; draw < 4000; ++draw) ++counts.at(static_cast<size_t>(Utils::RandomRange(0, 2)));
    // Whole numbers come from rounding, so of 4000 draws 0 and 2 get about 1000 each and 1 gets
    // 2000.
    EXPECT_NEAR(counts[0], 1000, 150);
    EXPECT_NEAR(counts[2], 1000, 150);
}

TEST_F(CommonTest, SegmentsCrossOnlyWithinBothLengths) {
    Vec2 crossing;
    EXPECT_TRUE(Utils::AreLineSegmentsCrossing(crossing, {0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}));
    EXPECT_LT(Distance(crossing, Vec2(1, 1)), 1e-5f);
    EXPECT_FALSE(Utils::AreLineSegmentsCrossing(crossing, {0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}));
    // Parallel segments overwrite the earlier crossing with NaN.
    EXPECT_TRUE(std::isnan(crossing.x));

    const auto crossesAt = [](float x) {
        return Utils::AreLineSegmentsCrossing({0, 0, 0}, {2, 0, 0}, {x, -1, 0}, {x, 1, 0});
    };
    // A crossing at the first segment's start does not count, one at its end does.
    EXPECT_FALSE(crossesAt(0));
    EXPECT_TRUE(crossesAt(2));
    EXPECT_FALSE(crossesAt(2.1f));
}

TEST_F(CommonTest, ABallisticLaunchLandsOnItsTarget) {
    for (const auto& [target, seconds] : {std::pair{Vec2(45, 3), 2.0f}, {Vec2(200, 0), 3.0f}, {Vec2(-70, -2), 1.0f}}) {
        const Vec2 launch = Utils::BallisticVel({0, 0}, target, 2);
        // The factor 2 given to BallisticVel cancels the half in ½gt², hence gravity times seconds
        // squared.
        EXPECT_LT(Distance(launch * seconds + Physics::Gravity() * seconds * seconds, target), 1e-3f);
    }
}

}  // namespace
}  // namespace Varnel::Game
