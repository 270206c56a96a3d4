/*
 * These helpers build level markup, feed key events and run frames until something observable
 * happens. A test calls Enter first, since the other helpers look up the Guy it loads, and then
 * alternates input with waiting.
 */
#include "crew_test.h"

#include "platform/input/input_system.h"
#include "player/gear/jet_pack.h"

namespace Varnel::Game {

VARNEL_REGISTER(Dummy);

void StandInJetCrate::OnTrigger(Collider& player, int fuelCount) {
    // The collider must belong to an object with a Guy. The count is set after SetJet, so it
    // replaces the crate's supply of 3.
    JetPack& jet = *player.Object().Get<Guy>()->mgJet();
    jet.SetJet(this);
    jet.SetFuelCount(fuelCount);
}

std::string CrewTest::Ground(Vec2 min, Vec2 max, std::string_view layer) {
    // Corners {-50, -1} and {50, 0} become centre "0 -0.5" and size "100 1".
    return fmt::format(R"(<object layer="{}" position="{}"><BoxCollider size="{}"/></object>)", layer,
                       ToText((min + max) * 0.5f), ToText(max - min));
}

std::string CrewTest::DummyAt(Vec2 position, std::string_view layer, bool isProof) {
    return fmt::format(R"(<object name="dummy" layer="{}" position="{}">
                            <RigidBody type="kinematic"/><BoxCollider/><Dummy isProof="{}"/>
                          </object>)",
                       layer, ToText(position), isProof);
}

void CrewTest::Enter(const std::string& objects, const std::string& floor) {
    Load(R"(<object template="managers/input"/>
            <object name="pool"><use template="pool/effects"/><use template="pool/weapons"/><use template="pool/crew"/></object>
            <object template="crew/blue" name="Guy" position="0 0.69"><Guy direction="right"/></object>)" +
         floor + objects);
    Frames(10);
}

std::string CrewTest::Read(Component& component, std::string_view readable) {
    const Bound<ReadableInfo> found = component.FindReadable(readable);
    // The owner found may be a part of the component, so the value is read from there.
    return ValueText(found.info->Get(found.owner));
}

void CrewTest::Hold(Key key) { InputSystem::Current().Feed(KeyEvent{key, true}); }
void CrewTest::Release(Key key) { InputSystem::Current().Feed(KeyEvent{key, false}); }

void CrewTest::Press(Key key) {
    Hold(key);
    Frames(3);
    Release(key);
    Frames(3);
}

bool CrewTest::Until(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before each frame and once more at the end, so it must bear being
    // called twice without a frame between.
    for (float waited = 0; waited < seconds && !condition(); waited += Time::FRAME) Frames();
    return condition();
}

bool CrewTest::UntilState(std::string_view state, float seconds) {
    return Until([=] { return StateOf(Player()) == state; }, seconds);
}

float CrewTest::Flight() {
    float top = Place().y;
    // Waiting for takeoff first keeps the second wait from ending on the ground at once.
    EXPECT_TRUE(Until([] { return !Player().IsGrounded(); }));
    EXPECT_TRUE(Until([&] {
        top = std::max(top, Place().y);
        return Player().IsGrounded();
    }));
    return top - STANDING_Y;
}

StandInJetCrate& CrewTest::GiveJetPack() {
    StandInJetCrate& crate = Scene::Create("crate").Add<StandInJetCrate>();
    Player().mgJet()->SetJet(&crate);
    return crate;
}

}  // namespace Varnel::Game
