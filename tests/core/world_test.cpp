/*
 * Checks which respawn points a level offers and what solid ground its builders and templates
 * produce. Each test loads a small XML scene, then questions the result: the Respawn instance,
 * objects found by path, or rays cast down onto the colliders. The respawn tests depend on call
 * order, because points given out earlier limit the next draw.
 */
#include <set>

#include "core/common/layers.h"
#include "core/world/respawn.h"
#include "platform/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SpawnTest : public EngineTest {
protected:
    /// Asks again as callers do, since a few draws may all be unlucky.
    static std::optional<RespawnPoint> NextPoint(const SceneObject* guy = nullptr) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (const auto point = Respawn::instance()->RandomPoint(guy)) return point;
        }
        // Twenty empty draws in a row count as a refusal, which is how the tests read nullopt.
        return std::nullopt;
    }
};

TEST_F(SpawnTest, NumberedChildrenArePointsAndTheLastTwoAreRefused) {
    Load(R"(<object><Respawn/>
              <object name="3" position="10 0"/><object name="-1" position="20 0"/><object name=" +0 " position="30 0"/>
              <object name="start" position="40 0"/><object name="2a" position="50 0"/>
            </object>)");
    for (int round = 0; round < 4; ++round) {
        // With three points and the last two refused, three draws in a row must differ, and a
        // repeat would leave the set short. The rounds share one history, so the refusal also
        // holds from one round to the next.
        std::set<std::pair<float, float>> given;
        for (int count = 0; count < 3; ++count) {
            const RespawnPoint point = NextPoint().value();
            given.emplace(point.position.x, point.direction.x);
        }
        EXPECT_THAT(given, ElementsAre(std::pair(10, 1), std::pair(20, -1), std::pair(30, 1)));
    }
}

TEST_F(SpawnTest, OnlyAnotherPlayerBlocksAPointAndOnlyForANamedOne) {
    const std::string level = R"(<object><Respawn/><object name="1"/></object>
                                 <object name="near" layer="Player" position="2 0"><BoxCollider/></object>
                                 <object name="other"/>)";
    Load(level);
    EXPECT_FALSE(NextPoint(&At("other")));
    EXPECT_TRUE(NextPoint(&At("near")));
    EXPECT_FALSE(NextPoint()) << "it was the last one given out";
    // Loading again clears the history, which leaves the nearby player as the only possible
    // obstacle; with nobody named he is ignored.
    Load(level);
    EXPECT_TRUE(NextPoint());
}

TEST_F(SpawnTest, AMissingMarkerIsNone) {
    Load(R"(<object name="spawns"><Respawn/>
              <object name="1" template="spawn/point"/><object name="2" position="9 0"/>
            </object>)");
    const Respawn& spawns = *Respawn::instance();
    EXPECT_EQ(spawns.GetVeiwPoint({0.5f, 0, 0}, 3), &At<SpriteRenderer>("spawns/1/markers/3"));
    EXPECT_FALSE(spawns.GetVeiwPoint({0.7f, 0, 0}, 3));
    EXPECT_FALSE(spawns.GetVeiwPoint({0, 0, 0}, 5));
    EXPECT_FALSE(spawns.GetVeiwPoint({9, 0, 0}, 1));
}

using GroundTest = EngineTest;

TEST_F(GroundTest, TheBuilderCoversEachColliderAndSkipsAChildWithoutOne) {
    Load(R"(<object name="boxes">
              <BoxBuilder buildBox3D="true" layerIndex="12" spriteMesh.isBuild="true" spriteMesh.fixScale="1 1"/>
              <object name="bare"/>
              <object name="box" position="10 0"><BoxCollider size="-4 2" offset="1 0"/></object>
            </object>)");
    Frames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bare")));
    EXPECT_TRUE(At<MeshRenderer>("boxes/bare").mesh.vertices.empty());

    EXPECT_EQ(At<BoxCollider>("boxes/box").Size(), Vec2(4, 2));
    // Offset 1 and half of width 4 give x from -1 to 3 in the box's own space, while the volume
    // below sits in the world at 10 + 1 = 11.
    EXPECT_THAT(At<MeshRenderer>("boxes/box").mesh.vertices,
                ElementsAre(Vec3(3, -1, 0), Vec3(3, 1, 0), Vec3(-1, -1, 0), Vec3(-1, 1, 0)));
    const SceneObject& volume = At("boxes/box/BoxBuilder[Box 3d] - box");
    EXPECT_EQ(volume.Position(), Vec3(11, 0, 1));
    EXPECT_EQ(volume.Get<BoxCollider3D>()->size, Vec3(4, 2, 2));
    // fixScale is added to the collider's size: 4 + 1 = 5 and 2 + 1 = 3.
    EXPECT_EQ(At("boxes/box/sprite - box").Scale(), Vec3(5, 3, 0.5f));
}

TEST_F(GroundTest, PiecesAreSolidFromTheCornerThatPlacesThem) {
    Load(R"(<object template="ground/ramp_up" zone="yard" position="0 1"/>
            <object template="ground/solid" zone="yard" position="4 3" size="6 2"/>
            <object template="ground/ramp_down" zone="yard" position="10 1"/>
            <object template="ground/girder" zone="yard" position="20 5" width="3"/>
            <object template="ground/back" zone="yard" position="0 9" size="30 9"/>)");
    // The ramps climb one in two: 1 unit in from x = 0 the height is 1 + 0.5, and 3 units in from
    // x = 10 it is 3 - 1.5. The back piece spans these columns up to y = 9, so it would stop the
    // rays first if it were ground.
    for (const Vec2& surface : {Vec2(1, 1.5f), {4.1f, 3}, {9.9f, 3}, {13, 1.5f}, {22.9f, 5}}) {
        const CastHit hit = Physics::Raycast({surface.x, 20}, DOWN, UNBOUNDED, LayersManager::LAYER_MASK_GROUND);
        EXPECT_NEAR(hit.point.y, surface.y, 1e-3f) << "at x = " << surface.x;
    }
}

}  // namespace
}  // namespace Varnel::Game
