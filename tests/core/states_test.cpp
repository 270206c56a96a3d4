/*
 * Tests the state machine, whose states are coroutines of their owner, and the two kinds of
 * singleton managers. The owner's states append letters to a trace, so the trace tells which state
 * ran and in what order. A request waits until the running state yields false or returns; the new
 * state then runs from the next step on. The singleton tests load the same managers repeatedly and
 * see which of them remain.
 */
#include "core/state/states.h"

#include "core/state/singleton.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

struct Owner : Tracked {
    State StWaiting() {
        while (true) {
            trace += 'w';
            // Yields true to stay and false to let go. Reading the marker also clears it, so one
            // "go" releases the state once.
            co_yield !states.GetMarkerBoolAndClean("go");
        }
    }
    State StOnce() {
        trace += 'o';
        co_return;
    }
    State StRestarting() {
        states.Restart(&Owner::StWaiting);
        // Runs after Restart has already chosen another state, so the coroutine must stay alive
        // until it returns.
        trace += 'r';
        co_return;
    }

    States states{this};
    std::string trace;
};

class StatesTest : public EngineTest {
protected:
    Owner owner;
    States& states = owner.states;
};

TEST_F(StatesTest, TheLastRequestTakesOverWhenTheStateLetsGoAndRunsAStepLater) {
    states.SetState(&Owner::StWaiting);
    EXPECT_EQ(states.ToString(), "[States] current state: (StWaiting)");
    states.SetState(&Owner::StRestarting);
    // Replaces the waiting request for StRestarting, which therefore leaves no 'r' in the trace.
    states.SetState(&Owner::StOnce);
    states.Step();
    EXPECT_TRUE(states == &Owner::StWaiting);

    states.SetMarkerBool("go", true);
    states.Step();
    EXPECT_TRUE(states == &Owner::StOnce);
    // The second step still belongs to StWaiting; StOnce has been chosen but has not run.
    EXPECT_EQ(owner.trace, "ww");
    EXPECT_FALSE(states.GetMarkerBool("go"));

    states.Step();
    states.Step();
    EXPECT_EQ(owner.trace, "wwo");
    EXPECT_FALSE(states.isCurrentStateActive());
    // A finished state leaves the machine inactive and without a state name, but comparing it with
    // nullptr still gives false.
    EXPECT_FALSE(states == nullptr);
    EXPECT_EQ(states.ToString(), "[States] current state: (null)");
}

TEST_F(StatesTest, AStateMayRestartItsOwnMachine) {
    states.SetState(&Owner::StRestarting);
    states.SetMarkerBool("go", true);
    states.Step();
    states.Step();
    EXPECT_EQ(owner.trace, "rw");
    EXPECT_TRUE(states == &Owner::StWaiting);
}

TEST_F(StatesTest, OnlyAMachineThatFollowsTheTimeScaleStandsStillInAPause) {
    // Passing false makes this machine ignore the time scale. It shares the owner, and thus the
    // trace, with the other one.
    States unscaled(&owner, false);
    unscaled.SetState(&Owner::StOnce);
    states.SetState(&Owner::StWaiting);
    Time::SetScale(0.004f);
    states.Step();
    unscaled.Step();
    // The pause ends between 0.004 and 0.005: at 0.005 the scaled machine steps again.
    Time::SetScale(0.005f);
    states.Step();
    EXPECT_EQ(owner.trace, "ow");
}

TEST_F(StatesTest, ASlotIsTakenOnce) {
    states.SetStorage("coins", 3);
    EXPECT_EQ(states.GetStorage<int>("coins"), 3);
    EXPECT_EQ(states.GetStorageAndClean<int>("coins"), 3);
    // GetStorage leaves the value in place, GetStorageAndClean empties the slot.
    EXPECT_EQ(states.GetStorage<int>("coins"), std::nullopt);
}

// The first kind outlasts a scene change, while the second ends with its scene.
class LastingManager : public SingleDontDestroy<LastingManager> {};
class LocalManager : public SingleTemp<LocalManager> {};
VARNEL_REGISTER(LastingManager);
VARNEL_REGISTER(LocalManager);

using SingletonTest = EngineTest;

TEST_F(SingletonTest, TheFirstManagerOfItsLifetimeWins) {
    const std::string managers = R"(<object name="lasting"><LastingManager/></object>
                                    <object name="local"><LocalManager/></object>
                                    <object name="twin"><LocalManager/></object>)";
    Load(managers);
    const Ref<LastingManager> lasting = LastingManager::instance();
    const Ref<LocalManager> local = LocalManager::instance();
    // The later manager of a kind goes together with its object.
    EXPECT_FALSE(Scene::FindByName("twin"));

    Load(managers);
    EXPECT_TRUE(lasting);
    // The second load brings another lasting manager, which gives way to the one kept from the
    // first.
    EXPECT_EQ(Scene::FindAll<LastingManager>().size(), 1u);
    EXPECT_FALSE(local);
    EXPECT_EQ(LocalManager::instance()->Object().Name(), "local");

    lasting->DestroySingleton();
    // With the old one destroyed on purpose, the newly loaded manager takes its place.
    Load(managers);
    EXPECT_FALSE(lasting);
    EXPECT_TRUE(LastingManager::instance());
}

}  // namespace
}  // namespace Varnel::Game
