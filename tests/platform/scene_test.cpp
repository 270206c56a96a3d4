/*
 * Loads small scenes from inline XML, steps them by frames or seconds and compares what happened
 * with what was expected. Probe's hooks and the routines write short strings to one shared list,
 * so a test can read the order of events from a single place. The fixture empties that list before
 * a test and drops the injected hook actions after it; within a test, taking the list begins a new
 * stretch. Where hook notes would be in the way, the probes are loaded disabled. Other tests look
 * at the state of the objects instead: counts, references, positions and handles.
 */
#include "platform/physics/rigid_body.h"
#include "platform/scene/bound_event.h"
#include "support/engine_test.h"

namespace Varnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Outlives a single test, so SceneTest has to clear it.
std::vector<std::string> calls;

/// Notes its hooks as "object.hook", and in each runs what the test has put there.
class Probe : public Component {
public:
    // A described struct inside a component. XML reaches its fields as part.size and part.link, or
    // as attributes of an item in the parts list.
    struct Part {
        static void Describe(Type<Part>& type) { type.Setting("size", &Part::size).Setting("link", &Part::link); }

        float size = 1;
        Ref<Probe> link;
    };

    // The strings are the names that scenes, templates and messages in these tests use, so
    // renaming one means changing the XML as well. DerivedProbe has no description of its own and
    // relies on this one.
    static void Describe(Type<Probe>& type) {
        type.Setting("count", &Probe::count)
            .Setting("other", &Probe::other)
            .Setting("spawn", &Probe::spawn)
            .Setting("part", &Probe::part)
            .Setting("parts", &Probe::parts)
            .Setting("onPing", &Probe::onPing)
            .Operation("Add", &Probe::Add)
            .Operation("Link", &Probe::Link)
            .Operation("Tally", &Probe::Tally);
    }

    void Add(int amount) { count += amount; }
    using Component::SetIdle;
    void Link(Ref<SceneObject> target) { other = target; }
    void Tally() const { ++tallies; }

    // Keyed by the same "object.hook" text that Note writes. Two probes on one object share an
    // entry, and it stays until it is replaced or the fixture is destroyed.
    static inline std::map<std::string, std::function<void(Probe&)>> actions;
    // Static, so it counts how many components a message reached, whichever objects they sit on.
    static inline int tallies = 0;
    int count = 0;
    Ref<SceneObject> other;
    Template spawn;
    Part part;
    std::vector<Part> parts;
    BoundEvent onPing;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnSceneLoaded() override { Note("loaded"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // The note is written before the action runs, so a hook whose action throws or destroys its
    // object is still on record. The lookup is done by then too, so hooks set off by the action
    // may add further notes without changing which action was found.
    void Note(const std::string& hook) {
        calls.push_back(Object().Name() + "." + hook);
        if (const auto action = actions.find(calls.back()); action != actions.end()) action->second(*this);
    }
};
VARNEL_REGISTER(Probe);

// Adds nothing, so any setting or operation found on it is inherited from Probe.
class DerivedProbe : public Probe {};
VARNEL_REGISTER(DerivedProbe);

class SceneTest : public EngineTest {
protected:
    SceneTest() { calls.clear(); }
    // This body runs before the destructor of EngineTest, so the actions are already gone when the
    // base is taken down.
    ~SceneTest() override { Probe::actions.clear(); }

    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

const std::string TWO_PROBES = R"(<object name="a"><Probe/></object><object name="b"><Probe/></object>)";

TEST_F(SceneTest, LoadRunsEachHookForAllObjectsBeforeTheNext) {
    // The object "late" is inactive and notes nothing during the load, not even its creation.
    Load(TWO_PROBES + R"(<object name="late" active="false"><Probe/></object>)");
    Frames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.create", "b.create", "a.enable", "b.enable", "a.loaded", "b.loaded",
                                         "a.first", "b.first", "a.frame", "b.frame"));

    // Activation creates and enables at once, without waiting for a frame. There is no "loaded"
    // note, as the load is already over.
    At("late").SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("late.create", "late.enable"));
    Frames();
    // The first-frame hook of a newcomer comes before the frame hooks of the older objects, and
    // its own frame hook follows in the same frame.
    EXPECT_THAT(TakeCalls(), ElementsAre("late.first", "a.frame", "b.frame", "late.frame"));
}

TEST_F(SceneTest, PersistentObjectsOutliveADeferredLoad) {
    Load(TWO_PROBES);
    At("a").Persist();
    const Ref<SceneObject> kept = &At("a"), lost = &At("b");
    AddFile("scenes/next.xml", "<scene/>");
    Scene::Load("next");
    // Asking twice must still give one change of scene: "a.loaded" appears once below.
    Scene::Load("next");
    EXPECT_TRUE(lost);

    TakeCalls();
    Frames();
    // The old scene gets its whole frame before the change. Then b goes, and a, which persists,
    // hears that the new scene has loaded although it was not created again.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a.first", "b.first", "a.frame", "b.frame", "b.disable", "b.destroy", "a.loaded"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST_F(SceneTest, AnyHookMayDestroyItsOwnTree) {
    for (const std::string hook : {"create", "enable", "loaded", "first", "frame", "disable", "destroy"}) {
        // Destroys the whole tree from inside a hook of the child, then writes to the probe. That
        // write needs the component's memory to last until the hook has returned.
        Probe::actions = {{"child." + hook, [](Probe& probe) {
                               if (const auto parent = probe.Object().Parent()) parent->DestroyNow();
                               probe.count = 1;
                           }}};
        Load(R"(<object name="top"><object name="child"><Probe/><Probe/></object></object>)");
        Frames(2);
        // For "disable" and "destroy" nothing has set off the hook yet, so the test destroys the
        // child itself. For the earlier hooks the child may be gone already.
        if (const auto child = Scene::Root().Find("top/child")) child->DestroyNow();
        Frames();
        EXPECT_EQ(Scene::Root().ChildCount(), 0) << hook;
        // The list is not emptied between passes, so these counts run over all hooks tried so far.
        // Whatever was enabled must have been disabled, and whatever was created must have been
        // destroyed, once each.
        EXPECT_EQ(std::ranges::count(calls, "child.enable"), std::ranges::count(calls, "child.disable")) << hook;
        EXPECT_EQ(std::ranges::count(calls, "child.create"), std::ranges::count(calls, "child.destroy")) << hook;
    }
}

TEST_F(SceneTest, AnErrorEndsOnlyItsCallback) {
    // The reference "other" was not set, so following it raises the error. The frame hook of b has
    // to run all the same.
    Probe::actions["a.frame"] = [](Probe& probe) { probe.other->SetActive(false); };
    Load(TWO_PROBES);
    Frames();
    EXPECT_EQ(calls.back(), "b.frame");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Probe on \"a\": missing reference")));
}

TEST_F(SceneTest, DelayedDestructionCountsGameTime) {
    Load(TWO_PROBES);
    const Ref<SceneObject> object = &At("a");
    object->Destroy(0.5f);
    Time::SetScale(0.5f);
    // At half speed 0.9 seconds are 0.45 of game time, short of the 0.5 asked for. The next 0.2
    // bring it to 0.55.
    Seconds(0.9f);
    EXPECT_TRUE(object);
    Seconds(0.2f);
    EXPECT_FALSE(object);
}

TEST_F(SceneTest, TemplatesNestWithParametersAndOverrides) {
    // The size defaults to 2 here, but the template "big" passes 3, which is what part.size ends
    // up with.
    AddFile("templates/parts/base.xml", R"(<object tag="Base"><param name="size" default="2"/>
        <Probe count="1" part.size="${size}" other="arm"><parts><item size="5"/></parts></Probe>
        <object name="arm"><Probe count="2"/></object><object name="leg"/></object>)");
    // With append the item joins the one from the base, giving sizes 5 and 6 rather than 6 alone.
    AddFile("templates/extra.xml", R"(<object><Probe><parts append="true"><item size="6"/></parts></Probe></object>)");
    AddFile("templates/big.xml", R"(<object template="parts/base" size="3"><use template="extra"/>
        <child path="arm" position="1 0"><Probe count="4"/></child><child path="leg" remove="true"/></object>)");
    // The link is set only here, yet it finds the arm that comes from two templates further down,
    // with its count already overridden from 2 to 4.
    Load(R"(<object template="big" position="10 0"><Probe part.link="arm"/></object>)");

    const Probe& probe = At<Probe>("big");
    EXPECT_EQ(probe.Object().Tag(), "Base");
    EXPECT_EQ(probe.count, 1);
    EXPECT_EQ(probe.part.size, 3);
    EXPECT_EQ(probe.parts.size(), 2u);
    EXPECT_EQ(probe.part.link->count, 4);
    // The arm sits at 1 inside an object at 10, so 11 in the world.
    EXPECT_EQ(probe.other->Position(), Vec3(11, 0, 0));
    EXPECT_EQ(probe.Object().ChildCount(), 1);
}

TEST_F(SceneTest, AFaultySceneNamesFileAndLineAndChangesNothing) {
    // The inner object stands on the second line, and the expected message names that line of the
    // template, not the scene that uses it.
    AddFile("templates/loop.xml", "<object>\n<object template='loop'/></object>");
    AddFile("templates/pair.xml", "<object><Probe/><Probe/></object>");
    // A chain of 33 templates, none of them twice, one more than may nest.
    for (int i = 0; i < 32; ++i) {
        // Files t0 to t31 each ask for the next one. The error is therefore expected in t31, where
        // the 33rd template is requested.
        AddFile(fmt::format("templates/p/t{}.xml", i), fmt::format("<object template='p/t{}'/>", i + 1));
    }
    AddFile("templates/p/t32.xml", "<object/>");
    // A sound scene has to be in place first, so that each failed load can be seen to leave it
    // there.
    Load(TWO_PROBES);
    const std::pair<std::string, std::string> cases[] = {
        {"\n<object><Nothing/></object>", "scenes/bad.xml:2: there is no component <Nothing>"},
        {"<object><Probe\n\ncuont='1'/></object>", "scenes/bad.xml:3: <Probe> has no setting \"cuont\""},
        {"<object><Probe count='x'/></object>", "scenes/bad.xml:1: \"x\" is not a whole number"},
        {"<object><Probe other='../gone'/></object>", "scenes/bad.xml:1: there is no object \"../gone\""},
        {"<object template='../project'/>", "scenes/bad.xml:1: there is no file"},
        {"<object template='loop'/>", "templates/loop.xml:2: the template \"loop\" holds itself"},
        {"<object template='p/t0'/>",
         "templates/p/t31.xml:1: the template \"p/t32\" is nested more than 32 templates deep"},
        {"\n<object>\n", "scenes/bad.xml:3: "},
        {"<object template='pair'>\n<Probe index='-2147483648'/></object>",
         "scenes/bad.xml:2: index=\"-2147483648\" is neither one of the 2 <Probe> here nor the next"},
        {"<object template='pair'><Probe index='-1'/></object>", "scenes/bad.xml:1: index=\"-1\" is neither"},
        {"<object template='pair'><Probe index='3'/></object>", "scenes/bad.xml:1: index=\"3\" is neither"},
        {"<object><DerivedProbe\nonPing='/nowhere:Zork(1)'/></object>",
         "scenes/bad.xml:2: there is no object \"/nowhere\""},
        {"<object name='a'><DerivedProbe onPing=':Zork(1)'/></object>",
         "scenes/bad.xml:1: \"a\" has no operation Zork"},
    };
    for (const auto& [scene, message] : cases) {
        Load(scene, "bad");
        // Exactly one error for each fault, with no others following from it.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
        EXPECT_EQ(Scene::Name(), "test");
    }
}

TEST_F(SceneTest, ACopyRemapsReferencesInsideItsOwnTreeOnly) {
    // The reference "other" leads out of the copied tree and must stay as it is. "spawn" and the
    // item's link lead to the arm inside it and must point to the arm of the copy.
    Load(R"(<object name="outside"/><object name="a">
        <Probe other="../outside" spawn="./arm"><parts><item link="arm"/></parts></Probe>
        <object name="arm"><Probe/></object></object>)");
    const Ref<SceneObject> copy = Scene::Instantiate(Ref(&At("a")));
    const Probe& probe = *copy->Get<Probe>();
    EXPECT_EQ(probe.other.Get(), &At("outside"));
    EXPECT_EQ(probe.parts[0].link.Get(), copy->Find<Probe>("arm").Get());
    EXPECT_EQ(&*probe.spawn, copy->Find("arm").Get());
}

TEST_F(SceneTest, MessagesAndBoundCallsReachInheritedOperations) {
    // The delimiter x is needed because the text itself contains a closing bracket followed by a
    // quote. Of the four calls, Add(5) brings its own argument, Probe.Add takes the one that is
    // raised, and the call with no path goes to the sender's own object.
    Load(R"x(<object name="a"><DerivedProbe onPing="/b:Add(5); /b:Probe.Add; :Link(../b); /b:SetActive(true)"/>
        <Probe/></object><object name="b" active="false"><Probe/></object>)x");
    At("a").Send("Add", 2);
    // Text is converted to the operation's parameter type, so both components on "a" reach 2 + 3 =
    // 5.
    At("a").Send("Add", std::string("3"));
    At("a").Send("Unheard");
    Probe::tallies = 0;
    At("a").Send("Tally");
    // One call for each of the two components; the derived one is not called a second time through
    // its base.
    EXPECT_EQ(Probe::tallies, 2);
    // A message does not reach the inactive "b", whereas bound calls do: its count ends at 5 + 2 =
    // 7, without the 100.
    At("b").Send("Add", 100);
    for (const auto& probe : At("a").GetAll<Probe>()) EXPECT_EQ(probe->count, 5);

    const Probe& sender = At<Probe>("a");
    sender.onPing.Raise(sender, 2);
    EXPECT_EQ(At<Probe>("b").count, 7);
    EXPECT_EQ(sender.other.Get(), &At("b"));
    EXPECT_TRUE(At("b").IsActive());
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    // The arm is moved, turned and scaled, so a hand that merely kept its local values under it
    // would end up elsewhere and face another way.
    Load(R"(<object name="arm" position="3 1" rotation="90" scale="2 2"/><object name="hand" position="5 5"/>)");
    SceneObject& hand = At("hand");
    hand.SetParent(&At("arm"));
    EXPECT_LT(Distance(hand.Position(), Vec3(5, 5, 0)), 1e-5f);
    EXPECT_LT(Distance(hand.Right(), Vec3(1, 0, 0)), 1e-5f);
    EXPECT_EQ(hand.Scale(), Vec3(1));
}

class Mover : public Component {
    void OnStep() override { Object().Move({0.1f, 0}); }
};

TEST_F(SceneTest, StepMotionIsDrawnEvenlyFromFrameToFrame) {
    Load(R"(<object name="a"><object name="rider"/></object>)");
    At("a").Add<Mover>();
    // The first frames are left out of the measurement, which begins once the motion has settled.
    Frames(3);
    for (int i = 0; i < 20; ++i) {
        const float before = At("a/rider").DrawnToWorld().origin.x;
        Frames();
        // The position itself changes by 0.1 a step, while the drawn one must advance by the share
        // of a step that a frame lasts: 0.05 if a frame were half a step. The rider has no mover,
        // so the evenness must pass from parent to child.
        EXPECT_NEAR(At("a/rider").DrawnToWorld().origin.x - before, 0.1f * Time::FRAME / Time::STEP, 1e-4f);
    }
}

TEST_F(SceneTest, WhatIsDrawnLagsTheSimulationByAtMostOneStep) {
    Load(R"(<object name="ball"><RigidBody gravityScale="0"/><BoxCollider/></object>)");
    constexpr float SPEED = 3;
    At<RigidBody>("ball").SetVelocity({SPEED, 0});
    Frames(3);
    for (const float scale : {1.0f, 0.5f, 2.5f}) {
        Time::SetScale(scale);
        // One frame passes unmeasured after each change of speed.
        Frames();
        for (int frame = 0; frame < 30; ++frame) {
            Frames();
            const float lag = At("ball").Position().x - At("ball").DrawnToWorld().origin.x;
            ASSERT_GE(lag, -1e-4f) << "scale " << scale << ", frame " << frame;
            // At speed 3 one step covers 3 * STEP, the furthest the drawn ball may trail. The
            // small margin is for rounding.
            ASSERT_LE(lag, SPEED * Time::STEP + 1e-4f) << "scale " << scale << ", frame " << frame;
        }
    }
}

// The note is taken by value, so the coroutine's frame owns it through the wait. A reference to a
// temporary would dangle by then.
Routine Noting(std::string note, float seconds) {
    co_await Wait(seconds);
    calls.push_back(note);
}

Routine Outer() {
    // Stands before the first wait, so it shows whether the body starts running inside Start.
    calls.emplace_back("started");
    co_await Noting("inner", 0.5f);
    calls.emplace_back("outer");
}

TEST_F(SceneTest, RoutinesStartAtOnceWaitInGameTimeAndEndWithTheirObject) {
    Load(R"(<object name="a"><Probe enabled="false"/></object>)");
    Probe& host = At<Probe>("a");
    TakeCalls();
    const RoutineHandle routine = host.Start(Outer());
    // With time stopped, a second goes by without using up any of the half second being waited
    // for.
    Time::SetScale(0);
    Seconds(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("started"));
    Time::SetScale(1);
    Seconds(0.6f);
    EXPECT_THAT(TakeCalls(), ElementsAre("inner", "outer"));
    EXPECT_FALSE(routine);

    // Deactivating the object ends this routine, and the next is refused because its host is
    // inactive: not even "started" is noted. Activating the object again brings back neither.
    host.Start(Noting("cut off", 0));
    At("a").SetActive(false);
    host.Start(Outer());
    At("a").SetActive(true);
    Frames(2);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

Routine EndingItsHost(Ref<SceneObject> host) {
    const std::string local = "ran on to its next wait, with its frame intact";
    co_await NextFrame();
    host->DestroyNow();
    // The routine's own host is gone here, but the frame holding this string must last until the
    // routine waits again. From that wait it must not return.
    calls.push_back(local);
    co_await NextFrame();
    calls.emplace_back("resumed");
}

TEST_F(SceneTest, ARoutineMayEndItsOwnHost) {
    Load(TWO_PROBES);
    // Keeps b from adding a frame note after the routine's, as the check looks at the last entry.
    At("b").SetActive(false);
    At<Probe>("a").Start(EndingItsHost(&At("a")));
    Frames(3);
    EXPECT_THAT(calls.back(), HasSubstr("ran on"));
}

// The pointer lives in the coroutine's frame, so its use count tells how many frames still exist.
Routine Holding([[maybe_unused]] std::shared_ptr<int> held, float seconds) {
    co_await Wait(seconds);
    calls.emplace_back("woke");
}

TEST_F(SceneTest, AStoppedRoutineNeverWakesAndLetsGoOfItsFrameWithinASecond) {
    Load(R"(<object name="a"><Probe enabled="false"/></object><object name="b"><Probe enabled="false"/></object>)");
    Probe& host = At<Probe>("a");
    Probe& other = At<Probe>("b");
    TakeCalls();
    const auto held = std::make_shared<int>();
    for (int i = 0; i < 4; ++i) host.Start(Holding(held, 100));
    Frames();
    // Too few to double the list, so only the search once a second finds them.
    const RoutineHandle stopped = host.Start(Holding(held, 50));
    stopped.Stop();
    other.Start(Holding(held, 50));
    other.Start(Noting("cut off", 0.2f));
    At("b").SetActive(false);
    At("b").SetActive(true);
    // One pointer here, four in the sleeping routines, one in the stopped routine and one with b.
    // The last two are cancelled but not yet freed, which makes 7; after the search 5 remain.
    EXPECT_EQ(held.use_count(), 7);
    Seconds(1.1f);
    EXPECT_FALSE(stopped);
    EXPECT_EQ(held.use_count(), 5);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

// Takes a pointer to the handle because the routine it stops is started later. The handle is read
// only after the first wait, when the test has filled it in.
Routine Disturbing(const RoutineHandle* later, Ref<SceneObject> laterHost, Probe* starter) {
    co_await NextFrame();
    calls.emplace_back("first");
    later->Stop();
    laterHost->DestroyNow();
    // Enough to move the list of routines while it is being run.
    for (int i = 0; i < 40; ++i) starter->Start(Noting("new", 0));
}

TEST_F(SceneTest, RoutinesDueTogetherRunInTheOrderOfTheirStartingAndMayStopOrStartOthers) {
    Load(R"(<object name="a"><Probe enabled="false"/></object><object name="b"><Probe enabled="false"/></object>
            <object name="c"><Probe enabled="false"/></object>)");
    Probe& a = At<Probe>("a");
    Probe& b = At<Probe>("b");
    TakeCalls();
    RoutineHandle stopped;
    a.Start(Disturbing(&stopped, &At("c"), &a));
    stopped = a.Start(Noting("stopped", 0));
    b.Start(Noting("second", 0));
    At<Probe>("c").Start(Noting("of a lost host", 0));
    b.Start(Noting("third", 0));
    Frames();
    // The stopped routine and the one on c were due in this same frame and must be skipped. The 40
    // new ones wait for the next frame although they ask for no delay.
    EXPECT_THAT(TakeCalls(), ElementsAre("first", "c.destroy", "second", "third"));
    Frames();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>(40, "new"));
}

TEST_F(SceneTest, AnIdleComponentKeepsItsPlaceAmongTheFrames) {
    Load(R"(<object name="a"><Probe/></object><object name="b"><Probe/></object><object name="c"><Probe/></object>)");
    Frames();
    TakeCalls();
    At<Probe>("a").SetIdle(true);
    At<Probe>("b").SetIdle(true);
    Frames();
    EXPECT_THAT(TakeCalls(), ElementsAre("c.frame"));
    // Switching the object off and on does not end idleness: b notes both changes but gets no
    // frame.
    At("b").SetActive(false);
    At("b").SetActive(true);
    Frames();
    EXPECT_THAT(TakeCalls(), ElementsAre("b.disable", "b.enable", "c.frame"));
    At<Probe>("a").SetIdle(false);
    Frames();
    // Back from idleness, a runs ahead of c again instead of joining at the end.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.frame", "c.frame"));
}

}  // namespace
}  // namespace Varnel
