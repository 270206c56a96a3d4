/*
 * Exercises the object pool through small templates written in the tests. Prepare builds a pool
 * from a list of items, after which copies are pulled, used and pushed back; the tests compare
 * references to see which copy was handed out. PoolUser records its pulls and declares what it
 * needs, Litter pulls from the pool while it is being pushed, and Check gathers the problems that
 * components report about the pool's list.
 */
#include "core/pool/pool_manager.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/checker.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Stands in for a game component that uses the pool: it notes where its copy was pulled to, and
// tells the check which templates it pulls itself and which it copies.
class PoolUser : public Component {
public:
    static void Describe(Type<PoolUser>& type) {
        type.Setting("pulls", &PoolUser::pulls)
            .Setting("makes", &PoolUser::makes)
            .Operation("OnPulled", &PoolUser::OnPulled);
    }

    void OnPulled() { pulledAt.push_back(Position().x); }
    void OnCheck(Checker& checker) const override {
        // `pulls` must be in the pool's list itself. `makes` need not be, but whatever its copies
        // pull must be. Templates left empty raise no problem.
        PoolManager::Expect(checker, *this, pulls);
        PoolManager::ExpectPullsOf(checker, *this, makes);
    }

    Template pulls;
    Template makes;
    std::vector<float> pulledAt;
};
VARNEL_REGISTER(PoolUser);

/// Leaves copies of balls behind as it goes.
class Litter : public Component {
public:
    static void Describe(Type<Litter>& type) { type.Setting("count", &Litter::count); }

    void OnDisable() override {
        // Runs inside the Push that deactivates this object, so the pool is asked for copies
        // before that Push has finished.
        for (int i = 0; i < count; ++i) left.emplace_back(PoolManager::Instance()->Pull("ball", {}));
    }

    int count = 0;
    std::vector<PoolLease> left;
};
VARNEL_REGISTER(Litter);

class PoolTest : public EngineTest {
protected:
    PoolTest() { AddFile("templates/ball.xml", "<object><RigidBody/><CircleCollider/><PoolUser/></object>"); }

    PoolManager& Prepare(const std::string& items, const std::string& others = "") {
        Load("<object name='pool'><PoolManager><items>" + items + "</items></PoolManager></object>" + others);
        // Gives the pool its frame to come up before a test uses it.
        Frames();
        return *PoolManager::Instance();
    }

    static std::vector<std::string> Check(const SceneObject& tree) {
        struct Collector final : Checker {
            void Fail(const Component&, std::string_view problem) override { problems.emplace_back(problem); }
            const SceneObject* SceneRoot() const override { return root; }

            const SceneObject* root = nullptr;
            std::vector<std::string> problems;
        } collector;
        // The root stays null when a lone template is checked. There is then no pool to compare
        // with, and pulls are not complained about.
        if (&tree == &Scene::Root()) collector.root = &tree;
        for (const Ref<Component>& component : tree.GetAllInTree<Component>()) component->OnCheck(collector);
        return collector.problems;
    }
};

TEST_F(PoolTest, HandsOutTheLongestIdleAndGrowsOnDemand) {
    PoolManager& pool = Prepare("<item prefab='ball' count='2'/>");
    const Ref<SceneObject> first = pool.Pull("ball", {1, 0, 0});
    pool.Push(first);
    // After the push the idle copies wait in the order second, first, so this pull gets the second
    // one and the next gets `first` back.
    EXPECT_NE(pool.Pull("ball", {2, 0, 0}), first);
    EXPECT_EQ(pool.Pull(Template::Named("ball"), {3, 0, 0}), first);
    EXPECT_THAT(first->Get<PoolUser>()->pulledAt, ElementsAre(1, 3));

    // Nothing is idle now, so a third copy is made. It is told of its pull like the others, and
    // the item's count grows from 2 to 3.
    EXPECT_THAT(pool.Pull("ball", {4, 0, 0})->Get<PoolUser>()->pulledAt, ElementsAre(4));
    EXPECT_EQ(pool.items[0].count, 3);
}

TEST_F(PoolTest, APushedCopyRestsAndFallsAgainWhenPulled) {
    PoolManager& pool = Prepare("<item prefab='ball' count='1'/>", "<object name='hand'/>");
    const Ref<SceneObject> ball = pool.Pull("ball", {5, 5, 0}, RotationZ(30));
    // Moves the copy out of the pool's tree, so that Push has to bring it back as well as reset
    // its position and speed.
    ball->SetParent(&At("hand"));
    Steps(10);
    pool.Push(ball);
    EXPECT_EQ(ball->Path(), "pool/ball");
    EXPECT_FALSE(ball->IsActiveSelf());
    EXPECT_EQ(ball->Position(), Vec3(0));
    EXPECT_EQ(ball->Get<RigidBody>()->Velocity(), Vec2(0));

    pool.Pull("ball", {5, 5, 0});
    Steps(10);
    // Ten steps from rest fall about 0.2. Had the speed of the first ten steps been kept, the fall
    // would be about three times as long.
    EXPECT_NEAR(ball->Position().y, 4.8f, 0.05f);
}

TEST_F(PoolTest, ListsACopyOnceAndSkipsDestroyedOnes) {
    PoolManager& pool = Prepare("<item prefab='ball' count='2'/>");
    const Ref<SceneObject> survivor = At("pool").Child(1);
    At("pool").Child(0)->DestroyNow();
    // This copy was not pulled, so it is in the list already; pushing it twice must not add it
    // again.
    pool.Push(survivor);
    // Activated behind the pool's back: the next Push must still put it to rest.
    survivor->SetActive(true);
    pool.Push(survivor);
    EXPECT_FALSE(survivor->IsActive());
    // Skips the destroyed first child. The pull after it finds the list empty and gets a new copy,
    // which shows that the survivor was listed once.
    EXPECT_EQ(pool.Pull("ball", {}), survivor);
    EXPECT_NE(pool.Pull("ball", {}), survivor);
}

TEST_F(PoolTest, ACopyThatLeavesManyOthersBehindIsListedOnce) {
    AddFile("templates/litterbug.xml", "<object><Litter count='300'/></object>");
    PoolManager& pool = Prepare("<item prefab='ball' count='1'/><item prefab='litterbug' count='1'/>");
    const Ref<SceneObject> litterbug = pool.Pull("litterbug", {});
    // Taken before the push, so that just the balls which this push leaves behind are counted.
    const size_t left = litterbug->Get<Litter>()->left.size();
    pool.Push(litterbug);
    EXPECT_EQ(litterbug->Get<Litter>()->left.size(), left + 300);
    // Found to be in the list already, and left there.
    pool.Push(litterbug);
    EXPECT_EQ(pool.Pull("litterbug", {}), litterbug);
    EXPECT_NE(pool.Pull("litterbug", {}), litterbug);
}

TEST_F(PoolTest, KeysByTagAndReportsKeysThatAreUnknownOrListedTwice) {
    AddFile("templates/slug.xml", "<object tag='Bullet'/>");
    AddFile("templates/dart.xml", "<object tag='Bullet'/>");
    AddFile("templates/shell.xml", "<object tag='s'/>");
    PoolManager& pool = Prepare("<item prefab='slug' count='1'/><item prefab='dart' count='1'/><item prefab='shell'/>");
    // A tag can serve as the key: slug and dart share "Bullet", and the first one listed keeps it.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[Bullet] is listed twice")));
    EXPECT_EQ(pool.Pull("Bullet", {})->Name(), "slug");
    // A copy made on demand is named after the key, not after its template.
    EXPECT_EQ(pool.Pull("Bullet", {})->Name(), "Bullet");
    // This item has a one-letter tag and no count, yet it is found by its template's name and a
    // copy is supplied.
    EXPECT_TRUE(pool.Pull("shell", {}));

    // An empty template gives null without an error, whereas an unknown key gives null and is
    // logged. Pushing an object that is not from the pool throws.
    EXPECT_FALSE(pool.Pull(Template(), {}));
    EXPECT_FALSE(pool.Pull("ball", {}));
    EXPECT_THAT(TakeErrors(), ElementsAre("[Pool list] Pull - there is no object in the list [ball]"));
    EXPECT_THROW(pool.Push(&Scene::Create("stranger")), std::invalid_argument);
}

TEST_F(PoolTest, ATimedPushSparesTheCopysNextUse) {
    PoolManager& pool = Prepare("<item prefab='ball' count='1'/>");
    const Template ball = Template::Named("ball");
    const Ref<SceneObject> copy = pool.PullWithTimeExist(ball, {}, NO_ROTATION, 0.2f);
    pool.Push(copy);
    // The same copy is in use again while the 0.2 s of its first use still run. That older time
    // must not end the new use.
    ASSERT_EQ(pool.PullWithTimeExist(ball, {}, NO_ROTATION, 0.5f), copy);
    // A copy destroyed before its time is up must not upset the timer either.
    pool.PullWithTimeExist(ball, {}, NO_ROTATION, 0.1f)->Destroy();
    Seconds(0.4f);
    // At 0.4 s the first time has passed and the copy is still out; at 0.6 s its own 0.5 s have
    // ended.
    EXPECT_TRUE(copy->IsActive());
    Seconds(0.2f);
    EXPECT_FALSE(copy->IsActive());
}

TEST_F(PoolTest, ALeaseEndsWithItsUseAmongMultitudes) {
    PoolManager& pool = Prepare("<item prefab='ball' count='1'/>");
    constexpr size_t COPIES = 300;
    std::vector<Ref<SceneObject>> copies;
    std::vector<PoolLease> leases;
    // One copy is prepared and the rest are made on demand. The inner emplace_back returns the
    // stored reference, so a copy is recorded and leased in one go.
    for (size_t i = 0; i < COPIES; ++i) leases.emplace_back(copies.emplace_back(pool.Pull("ball", {})));
    for (size_t i = 0; i < COPIES; i += 2) leases[i].Push();

    // The longest idle come first: the pushed ones, in their order.
    std::vector<PoolLease> again;
    for (size_t i = 0; i < COPIES; i += 2) {
        again.emplace_back(pool.Pull("ball", {}));
        EXPECT_EQ(again.back().Get(), copies[i]);
    }
    // Copy 0 is in use again through `again[0]`, but `leases[0]` stays null: a lease belongs to
    // one use, not to the object. The odd ones were not pushed and still hold.
    for (size_t i = 0; i < COPIES; ++i) EXPECT_EQ(leases[i].Get(), i % 2 == 1 ? copies[i] : nullptr) << i;
    for (const PoolLease& lease : again) EXPECT_TRUE(lease);
}

TEST_F(PoolTest, RebuildsUsedChildrenEvenWithinOneFrame) {
    AddFile("templates/wreck.xml", R"(<object>
        <RestoreOnPool><units><item name="hull/door"/></units></RestoreOnPool>
        <object name="hull"><object name="door" position="1 2"><object name="hinge"/></object></object>
      </object>)");
    PoolManager& pool = Prepare("<item prefab='wreck' count='1'/>");
    for (int use = 0; use < 3; ++use) {
        const Ref<SceneObject> wreck = pool.Pull("wreck", {10, 0, 0});
        // The wreck at (10, 0) plus the door's own (1, 2). On later passes this also proves that
        // the door moved below has been replaced.
        EXPECT_EQ(At("pool/wreck/hull/door").Position(), Vec3(11, 2, 0));
        EXPECT_TRUE(At("pool/wreck/hull/door/hinge").IsActive());
        At("pool/wreck/hull/door/hinge").DestroyNow();
        At("pool/wreck/hull/door").Move({5, 5});
        pool.Push(wreck);
        // No frame has passed since the push, so a worn door that lingered beside its replacement
        // would make this 2, and the next lookup by path could find the wrong one.
        EXPECT_EQ(At("pool/wreck/hull").ChildCount(), 1);
    }

    // Leaves the wreck in use while the scene is replaced: nothing of it may turn up in the new
    // scene.
    pool.Pull("wreck", {});
    Load("");
    EXPECT_EQ(Scene::Root().ChildCount(), 0);
}

TEST_F(PoolTest, TheCheckFollowsPullsThroughPooledAndCopiedTemplates) {
    AddFile("templates/rocket.xml", "<object><object name='tip'><PoolUser pulls='ball'/></object></object>");
    AddFile("templates/soldier.xml", "<object><PoolUser pulls='rocket'/></object>");
    // Has the same file name as the real ball but is another template, so listing it does not
    // satisfy the rocket's need.
    AddFile("templates/other/ball.xml", "<object/>");
    const std::string barracks = "<object><PoolUser makes='soldier'/></object>";
    EXPECT_THAT(Check(*Template::Named("soldier")), ElementsAre());

    Prepare("", barracks);
    // The barracks copies soldiers, and a soldier pulls rockets. Once the rocket is listed, the
    // check goes on into its child, which pulls balls.
    EXPECT_THAT(Check(Scene::Root()), ElementsAre(HasSubstr("does not list \"rocket\"")));
    Prepare("<item prefab='rocket'/><item prefab='other/ball'/>", barracks);
    EXPECT_THAT(Check(Scene::Root()), ElementsAre(HasSubstr("does not list \"ball\"")));
    Prepare("<item prefab='rocket'/><item prefab='ball'/>", barracks);
    EXPECT_THAT(Check(Scene::Root()), ElementsAre());
}

}  // namespace
}  // namespace Varnel::Game
