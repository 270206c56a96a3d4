/*
 * Checks the catalogue of members that a behaviour tree may call on components, first on one enemy
 * template and then over the registered types. The expected lists follow the class chain, so an
 * overridden member counts once for each class that declares it. Messages are kept apart: the
 * catalogue leaves them out, though sending one to a live object still works.
 */
#include "ai/editor/components_manager.h"

#include "ai/behavior_ai.h"
#include "core/units/unit_base.h"
#include "support/engine_test.h"

namespace Varnel::Game::Behavior {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class ComponentsManagerTest : public EngineTest {};

TEST_F(ComponentsManagerTest, AnOverrideIsListedUnderEachClassThatDeclaresIt) {
    const ComponentsManager catalogue(Template::Named("enemies/thug")->GetInTree<BehaviorAI>()->Object());
    const GroupComponentMethods& thug = *catalogue.GetActionsFromComponent("EnemyThug");
    for (const std::string_view member : {"SetAnimationFall", "SetAnimationAttack", "DestroyMe"}) {
        EXPECT_EQ(std::ranges::count(thug.allActions, member), 2) << member;
        EXPECT_EQ(std::ranges::count(thug.allVoid, member), 2) << member;
    }
    EXPECT_EQ(std::ranges::count(thug.allVoid, "JumpOverObstacle"), 1);
    EXPECT_THAT(thug.allProperties, Contains("isCanJump"));
    EXPECT_TRUE(std::ranges::is_sorted(thug.allActions));
    // The BehaviorAI sits on the same object, yet it gets no group of its own.
    EXPECT_FALSE(catalogue.GetActionsFromComponent("BehaviorAI"));

    // Each member comes in the turn of the class that declares it: the teleport notice is the unit base's.
    EXPECT_THAT(GroupComponentMethods(TypeOf<UnitBase>()).allVoid,
                ElementsAre("OnResurrection", "OnTeleported", "DestroyMe"));
    EXPECT_EQ(std::ranges::count(thug.allVoid, "OnTeleported"), 1);
}

TEST_F(ComponentsManagerTest, NoEnemyOffersWhatOnlyMessagesCall) {
    const TypeInfo* enemy = Types::Find("Enemy");
    int enemies = 0;
    for (const TypeInfo* type : Types::All()) {
        // The walk up the bases ends at Enemy or at null, so Enemy itself is checked too and
        // unrelated types are skipped.
        const TypeInfo* declarer = type;
        while (declarer && declarer != enemy) declarer = declarer->base;
        if (!declarer) continue;
        ++enemies;
        const GroupComponentMethods group(*type);
        EXPECT_THAT(group.allActions, Not(Contains("HitDestroy"))) << type->name;
        EXPECT_THAT(group.allActions, Not(Contains("OnPulled"))) << type->name;
    }
    // Without this floor the loop would pass even if no type derived from Enemy.
    EXPECT_GT(enemies, 20);

    // A message still reaches them.
    Load(R"(<object name="thug" template="enemies/thug" position="0 0.7"/>)");
    Frames(2);
    const Ref<SceneObject> thug = &At("thug");
    thug->Send("HitDestroy");
    Frames(2);
    EXPECT_FALSE(thug->IsActive());
}

}  // namespace
}  // namespace Varnel::Game::Behavior
