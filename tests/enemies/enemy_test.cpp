/*
 * Exercises the packaged enemies in a running scene: damage and death, sight of the player,
 * shooting, trails, behaviour trees and reuse through the pool. Enter() loads pool, floor and the
 * given objects and must come before Pull(), which takes machines from that scene's pool. Tests
 * then let time pass and read states by name through StateOf(). The reuse tests follow one
 * pattern: use an object, push it back, pull it again and look for traces of its first life.
 */
#include "ai/behavior_ai.h"
#include "ai/nodes/actions.h"
#include "core/movers/fx_follow.h"
#include "core/pool/pool_manager.h"
#include "enemies/base/enemy_targets.h"
#include "enemies/traps/enemy_rocketman.h"
#include "enemies/traps/enemy_static.h"
#include "platform/render/renderer.h"
#include "player/guy/guy.h"
#include "support/engine_test.h"
#include "weapons/bullets/bullet_base.h"

namespace Varnel::Game {
namespace {

/// The packaged machines on a floor whose top is y = 0.
class EnemyTest : public EngineTest {
protected:
    static constexpr auto GUY = R"(<object name="Guy" template="crew/blue" position="0 0.7"/>)";

    void Enter(const std::string& objects) {
        Load(R"(<object name="pool">
                    <use template="pool/effects"/><use template="pool/weapons"/><use template="pool/crew"/>
                    <use template="pool/crates"/><use template="pool/enemies"/>
                </object>
                <object layer="Ground" position="0 -1"><BoxCollider size="200 2"/></object>)" +
             objects);
        // The tests begin a few frames into the scene, so the times they wait are counted from
        // there and not from the load.
        Frames(3);
    }

    static Ref<SceneObject> Pull(std::string_view name, Vec2 place) {
        return PoolManager::Instance()->Pull(Template::Named(name), Vec3(place, 0));
    }

    // The state is looked up by its readable name and returned as text, so one helper serves
    // machines whose state types differ. A renamed state therefore fails here at run time, not
    // when compiling.
    static std::string StateOf(const SceneObject& enemy) {
        const Bound<ReadableInfo> state = enemy.Get<Enemy>()->FindReadable("state");
        return ValueText(state.info->Get(state.owner));
    }
};

TEST_F(EnemyTest, FlashesUntilTheHitThatTakesTheLastEnergy) {
    Enter(R"(<object template="enemies/riveter" position="0 0.7"/>)");
    Enemy& riveter = At<Enemy>("riveter");
    // This is a reference to the live material, so the later checks see the flash change without
    // fetching it again.
    const Material& look = At<Renderer>("riveter/sprite").material;
    int deaths = 0;
    riveter.evtDestroyUnit.Add(&riveter, [&deaths](UnitBase&) { ++deaths; });

    // This hit leaves exactly one point of energy, so the next hit of power 1 is the smallest that
    // can kill. The counter also shows that the death is announced once.
    HitMessage{.Power = riveter.energy - 1}.SendTo(riveter.Object());
    EXPECT_GT(look.flashAmount, 0);
    Seconds(0.2f);
    EXPECT_EQ(look.flashAmount, 0);
    EXPECT_EQ(deaths, 0);

    HitMessage{.Power = 1}.SendTo(riveter.Object());
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(riveter.Object().IsActive());
}

TEST_F(EnemyTest, DeathFitsTheKindAndSideOfTheBlow) {
    const std::pair<HitType, std::string> deaths[] = {{HitType::Standard, "standard"},
                                                      {HitType::Explosion, "explosion"},
                                                      {HitType::Fire, "fire"},
                                                      {HitType::Deathtouch, "deathtouch"},
                                                      {HitType::Crush, "crush"},
                                                      {HitType::Transform, "transform"},
                                                      {HitType::Cut, "cut"}};
    Enter("");
    for (const auto& [type, name] : deaths) {
        Pull("enemies/riveter", {0, 0.7f})->Get<Enemy>()->OnInstancKill(HitMessage{.Speed = LEFT, .Hit = type});
        // Each kind of hit has an effect with its own name, so effects left over from earlier
        // turns of the loop cannot be mistaken for the current one.
        const Ref<SceneObject> effect = Scene::FindByName("riveter_" + name);
        ASSERT_TRUE(effect) << name;
        EXPECT_TRUE(effect->Find("_leftside")->IsActive() && !effect->Find("_rightside")->IsActive()) << name;
    }
}

TEST_F(EnemyTest, AnInstantKillSparesOnlyAPlainHazard) {
    // The three cases are a hazard that is spared, an enemy that dies although it is marked
    // indestructible, and a kill that arrives without any hit message.
    Enter(R"(<object template="hazards/saw"/>
             <object template="hazards/spike_block" position="5 1"><EnemySimpleBox indestructible="true"/></object>
             <object template="enemies/runner" position="10 0.7"/>)");
    At<Enemy>("saw").OnInstancKill(HitMessage{});
    At<Enemy>("spike_block").OnInstancKill(HitMessage{});
    At<Enemy>("runner").OnInstancKill(std::nullopt);
    EXPECT_TRUE(At("saw").IsActive());
    EXPECT_FALSE(At("spike_block").IsActive());
    EXPECT_FALSE(At("runner").IsActive());
}

TEST_F(EnemyTest, SeesLivingPlayersThroughTriggersButNotWalls) {
    Enter(std::string(GUY) + R"(<object name="wall" layer="Ground" position="2 1"><BoxCollider size="1 2"/></object>
                                <object template="enemies/runner_standing" position="4 0.7"/>)");
    // The wait gives detection time to look again after each change. The wall fills x from 1.5 to
    // 2.5 between the player at 0 and the runner at 4, so the first look is blocked.
    const auto sees = [this] {
        Seconds(0.15f);
        return At<EnemyTargets>("runner_standing").isGuyOnDetectionArea();
    };
    EXPECT_FALSE(sees());
    At<Collider>("wall").SetTrigger(true);
    EXPECT_TRUE(sees());
    // The player's object stays active in plain view, so losing sight of him comes from the state
    // of his component and not from a missing target.
    At<Guy>("Guy").SetEnabled(false);
    At<Guy>("Guy").isDie = true;
    EXPECT_FALSE(sees());
}

TEST_F(EnemyTest, APooledMachineStartsItsSecondLifeAfresh) {
    const std::pair<std::string, std::string> machines[] = {
        {"riveter", "StIdle"}, {"runner", "StIdle"}, {"gunner", "StateIdle"}, {"rocket_flyer", "StateIdle"}};
    for (const auto& [name, idle] : machines) {
        SCOPED_TRACE(name);
        Enter(GUY);
        // The machine starts 6 units from the player so that it notices him and leaves its idle
        // state. Without that, finding it idle in its second life would say nothing.
        const Ref<SceneObject> machine = Pull("enemies/" + name, {-6, 0.9f});
        Seconds(0.45f);
        ASSERT_NE(StateOf(*machine), idle);
        // The light hit comes first, so a machine that survives it dies while its flash is still
        // showing.
        HitMessage{.Power = 1}.SendTo(*machine);
        HitMessage{.Power = 99}.SendTo(*machine);
        PoolManager::Instance()->Push(machine);

        // The new place is 30 units from the player, out of the way of anything that would wake
        // the machine before the checks.
        ASSERT_EQ(Pull("enemies/" + name, {30, 0.7f}), machine);
        Seconds(0.5f);
        const Enemy& enemy = *machine->Get<Enemy>();
        EXPECT_EQ(StateOf(*machine), idle);
        // In its first life the player stood to the machine's right, so facing left shows that no
        // turn towards him was carried over.
        EXPECT_EQ(enemy.direction, SideDirect::left);
        EXPECT_EQ(enemy.currentEnergy, enemy.energy);
        EXPECT_TRUE(enemy.IsActive() && machine->Get<Collider>()->IsEnabled());
        EXPECT_LT(Distance(Vec2(machine->Position()), Vec2(30, 0.7f)), 0.16f);
        for (const Ref<Renderer>& part : machine->GetAllInTree<Renderer>()) EXPECT_EQ(part->material.flashAmount, 0);
        // Not all of these machines have this part, so it is checked only where it is found.
        if (const auto flash = machine->Find("arm/showme")) {
            EXPECT_FALSE(flash->IsActive());
        }
    }
}

TEST_F(EnemyTest, AReusedBulletForgetsThePlayerWhoFiredIt) {
    Enter(std::string(GUY) + R"(<object template="enemies/gunner" position="6 0.69"/>)");
    // The bullet is pulled high above the scene just to be marked as the player's and handed back,
    // so that the gunner's next shot picks up this very object.
    const Ref<BulletBase> bullet = Pull("enemies/shots/charged_shot", {0, 9})->Get<BulletBase>();
    bullet->WhoShoot = &At("Guy");
    bullet->isPlayersFriendly = true;
    PoolManager::Instance()->Push(&bullet->Object());

    Seconds(0.5f);
    // An active bullet shows that the gunner really fired it; without that, the cleared fields
    // would prove little.
    ASSERT_TRUE(bullet->Object().IsActive());
    EXPECT_FALSE(bullet->WhoShoot);
    EXPECT_FALSE(bullet->isPlayersFriendly);
}

TEST_F(EnemyTest, ShootersCarryOnWithoutProjectilesOrTrails) {
    Enter(std::string(GUY) + R"(
        <object template="enemies/ladler" position="5 0.69"><EnemyShootThrow bullet=""/></object>
        <object template="enemies/riveter" position="-5 0.7"><EnemyWalkShoot bullet=""/></object>
        <object template="enemies/rocket_flyer" position="6.5 2.2"><EnemyRocketman smoke.prefab=""/></object>)");
    // By now each shooter has passed the point where the empty prefab matters. The two states and
    // the flyer's progress from 6.5 to below 3 show that they went on with their cycles.
    Seconds(1.2f);
    EXPECT_EQ(StateOf(At("ladler")), "StateSeeGuy");
    EXPECT_EQ(StateOf(At("riveter")), "StWaitForShoot");
    EXPECT_LT(At("rocket_flyer").Position().x, 3);
}

TEST_F(EnemyTest, AThrowerCutOffInItsFlashThrowsAgainWhenShownAgain) {
    Enter(std::string(GUY) + R"(<object template="enemies/ladler" position="5 0.69"/>)");
    const SceneObject& flash = At("ladler/arm/showme");
    // Time advances frame by frame and stops as soon as the flash shows, so the caller can cut it
    // off in that same frame. A single long wait could run past it. The result is false when the
    // time runs out.
    const auto flashesWithin = [&](float seconds) {
        for (float waited = 0; waited < seconds && !flash.IsActive(); waited += Time::FRAME) Frames();
        return flash.IsActive();
    };
    ASSERT_TRUE(flashesWithin(3));
    PoolManager::Instance()->Push(Scene::FindByName("slag"));
    At("ladler").SetActive(false);
    At("ladler").SetActive(true);
    EXPECT_FALSE(flash.IsActive());
    EXPECT_TRUE(flashesWithin(4)) << StateOf(At("ladler"));
}

TEST_F(EnemyTest, AReusedFlyerKeepsItsOwnTrailAndEachTrailGoesBackOnce) {
    Enter(GUY);
    /// The newest active trail that follows the flyer.
    const auto trailOf = [](const SceneObject& flyer) {
        Ref<SceneObject> newest;
        for (const Ref<FxFollow>& follow : Scene::FindAll<FxFollow>()) {
            if (follow->someObject == &flyer) newest = &follow->Object();
        }
        return newest;
    };
    const auto flyOnce = [&] {
        const Ref<SceneObject> flyer = Pull("enemies/rocket_flyer", {6, 2.2f});
        // Ten seconds outlast each flight in this test, so a flyer ends by being hit and not by
        // running out of time.
        flyer->Get<EnemyRocketman>()->liveTime = 10;
        Seconds(0.5f);
        EXPECT_EQ(StateOf(*flyer), "StateMove");
        return std::pair{flyer, trailOf(*flyer)};
    };

    const auto [flyer, first] = flyOnce();
    ASSERT_TRUE(first);
    HitMessage{.Power = 99}.SendTo(*flyer);
    PoolManager::Instance()->Push(flyer);
    Seconds(1);
    const auto [again, second] = flyOnce();
    ASSERT_EQ(again, flyer);
    ASSERT_TRUE(second);
    // The first trail is still fading when the flyer is reused, so the second flight needs a trail
    // of its own. Sharing one would let the end of the first flight take the trail away from the
    // second.
    ASSERT_NE(second, first);
    ASSERT_TRUE(first->IsActive());
    // By now 1 + 0.5 + 2 = 3.5 seconds have passed since the first hit, the same time the second
    // trail is given below.
    Seconds(2);
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(second->IsActive());

    HitMessage{.Power = 99}.SendTo(*flyer);
    Seconds(3.5f);
    EXPECT_FALSE(second->IsActive());
    const Ref<SceneObject> one = Pull("enemies/effects/rocket_exhaust", {0, 9});
    // The first exhaust is still out when the second is pulled. Two pulls could return one object
    // only if a trail had been pushed back twice.
    EXPECT_NE(Pull("enemies/effects/rocket_exhaust", {0, 9}), one);
}

TEST_F(EnemyTest, TheSawWalkersTreesAreWholeAndReadBackAsWritten) {
    // A lambda cannot name itself, so it is passed in as self, and the recursion needs the written
    // return type. Only action leaves can be unbound; other nodes just add up their children.
    const auto countUnbound = [](const auto& self, const Behavior::BComponent& node) -> int {
        const auto* leaf = dynamic_cast<const Behavior::AAction*>(&node);
        int unbound = leaf && leaf->isError() ? 1 : 0;
        for (const auto& child : node.childrenComponents()) unbound += self(self, *child);
        return unbound;
    };
    for (const std::string name : {"enemies/ripper", "enemies/thug"}) {
        SCOPED_TRACE(name);
        Enter(fmt::format(R"(<object name="walker" template="{}" position="0 0.7"/>)", name));
        const BehaviorAI& ai = At<BehaviorAI>("walker");
        ASSERT_TRUE(ai.behaviour() && ai.behaviour()->rootComponent());
        const Behavior::RootSelector& root = *ai.behaviour()->rootComponent();
        EXPECT_EQ(countUnbound(countUnbound, root), 0);

        const std::string written = root.ToXmlString();
        const auto reread = ai.MakeNewBehaviors(written);
        ASSERT_TRUE(reread->rootComponent());
        EXPECT_EQ(reread->rootComponent()->ToXmlString(), written);
        // If the writer dropped something, both XML texts would lack it and still agree. Comparing
        // the plain descriptions with the original tree gives a second view.
        EXPECT_EQ(reread->rootComponent()->ToString(), root.ToString());
    }
}

TEST_F(EnemyTest, ALaunchGivenToTheUnitLiftsAMovingWalker) {
    Enter(std::string(GUY) + R"(<object template="enemies/runner" position="6 0.7"/>)");
    // The runner must already be walking, since the point is that its own movement does not
    // overwrite the launch.
    Seconds(0.3f);
    At<UnitBase>("runner").jumpVelocity = {0, 15};
    Seconds(0.3f);
    // Without gravity, 15 units a second for 0.3 seconds would lift it from 0.7 to 5.2; the limit
    // of 3 leaves room for the pull downwards.
    EXPECT_GT(At("runner").Position().y, 3);
}

}  // namespace
}  // namespace Varnel::Game
