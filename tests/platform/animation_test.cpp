/*
 * Plays small animator and clip files on a puppet and compares its properties with values worked
 * out by hand. A fixture writes the file, loads an object that holds the puppet, a child arm and
 * the component under test, and the tests then advance by frames of a sixtieth of a second. Tracks
 * write the puppet's settings and events call its operations, so its fields and its list of notes
 * show what ran and in what order. Faulty files are checked both as they load and through a
 * checker.
 */
#include <gmock/gmock.h>

#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/scene/checker.h"
#include "support/engine_test.h"

namespace Varnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float CLOSE = 1e-3f;

// A target with a number, a colour and an enum to animate, and two operations for events to call.
// The level starts at -1, so that a written 0 can be told from no write at all.
class Puppet : public Component {
public:
    VARNEL_MEMBER_ENUM(Mood, calm, wild);

    static void Describe(Type<Puppet>& type) {
        type.Setting("level", &Puppet::level)
            .Setting("tint", &Puppet::tint)
            .Setting("mood", &Puppet::mood)
            .Operation("Note", &Puppet::Note)
            .Operation("Restart", &Puppet::Restart);
    }

    void Note(float value) { notes.push_back(value); }
    // Called from an event, this switches the object off and on while its animator is still
    // working through that event.
    void Restart() {
        Object().SetActive(false);
        Object().SetActive(true);
    }

    float level = -1;
    Color tint;
    Mood mood = Mood::calm;
    std::vector<float> notes;
};
VARNEL_REGISTER(Puppet);

// Collects the problems in the order they are reported, so that a test can compare the whole list.
struct Findings : Checker {
    void Fail(const Component&, std::string_view problem) override { problems.emplace_back(problem); }

    std::vector<std::string> problems;
};

// Closed leads to Opening when open and powered are both true, and Opening runs half a second into
// Open. Open repeats each second, calls Note as a round starts, and leaves at the end of a round
// once open is false. From any state, broken fades to level 10 over a second.
constexpr const char* DOOR = R"(<animator default="Closed">
  <bool name="open"/><bool name="powered" value="true"/><bool name="broken"/>
  <state name="Opening" next="Open"><track property="Puppet.level" keys="0: 0; 0.5: 1"/></state>
  <state name="Closed"><set property="Puppet.level" value="0"/><to state="Opening" when="open powered"/></state>
  <state name="Open" loop="true" length="1"><event call="Note"/><to state="Closed" when="!open" atEnd="true"/></state>
  <state name="Broken"><set property="Puppet.level" value="10"/></state>
  <any><to state="Broken" when="broken" fade="1"/></any>
</animator>)";

class AnimationTest : public EngineTest {
protected:
    // The file is added before the scene loads, because the component names it. Both kinds of test
    // share the name "test".
    void Stage(const std::string& file, std::string_view component) {
        AddFile("animators/test.xml", file);
        Load(fmt::format(R"(<object name="a"><Puppet/>{}<object name="arm" position="1 2 3"/></object>)", component));
        puppet = &At<Puppet>("a");
        animator = puppet->Object().Get<Animator>();
    }
    void StageAnimator(const std::string& file) { Stage(file, R"(<Animator controller="test"/>)"); }
    /// Leaves the clip at its very start.
    void StageClip(const std::string& file) {
        Stage(file, R"(<Animation clip="test" playAutomatically="false"/>)");
        At<Animation>("a").Play();
    }

    Ref<Puppet> puppet;
    Ref<Animator> animator;
};

TEST_F(AnimationTest, StatesFollowTheBooleansAtTheAnimatorsOwnUpdate) {
    StageAnimator(DOOR);
    EXPECT_THAT(animator->BoolNames(), ElementsAre("open", "powered", "broken"));
    animator->SetBool("open", true);
    // Setting a boolean does not move the state by itself; that waits for the next update.
    EXPECT_TRUE(animator->IsInState("Closed"));
    // 15 frames are 0.25 s, half of the track's 0.5 s. After 30 frames the track has reached its
    // end, but the next state is entered a frame later.
    Frames(15);
    EXPECT_NEAR(puppet->level, 0.5f, CLOSE);
    Frames(15);
    EXPECT_EQ(animator->StateName(), "Opening");
    Frames(1);
    EXPECT_EQ(animator->StateName(), "Open");

    animator->SetBool("open", false);
    // A round of Open lasts 60 frames, so the state holds through the 59th and is left on the
    // 60th.
    Frames(59);
    EXPECT_EQ(animator->StateName(), "Open");
    EXPECT_EQ(puppet->level, 1) << "an unkeyed property keeps its value";
    Frames(1);
    EXPECT_EQ(animator->StateName(), "Closed");
    EXPECT_EQ(puppet->notes.size(), 1u) << "a loop that is being left starts no new round";

    animator->SetBool("broken", true);
    // Halfway through the fade of one second, the level is midway between the 0 of Closed and the
    // 10 of Broken.
    Frames(30);
    EXPECT_NEAR(puppet->level, 5, CLOSE);
    Frames(60);
    EXPECT_EQ(puppet->level, 10);
}

TEST_F(AnimationTest, DisablingFreezesAndActivationRestarts) {
    StageAnimator(DOOR);
    animator->SetBool("open", true);
    Frames(15);
    animator->SetEnabled(false);
    Frames(60);
    animator->SetEnabled(true);
    // The 60 frames spent disabled do not count: 15 + 3 frames are 0.3 s of 0.5 s, which gives
    // 0.6.
    Frames(3);
    EXPECT_NEAR(puppet->level, 0.6f, CLOSE);

    // Whether or not the component was disabled too, an inactive object answers false to every
    // question here and ignores the new value of broken. Activation goes back to the default state
    // but keeps the booleans from before, so open is still true and leads to Opening again, not to
    // Broken.
    for (const bool isDisabledMeanwhile : {false, true}) {
        animator->SetEnabled(!isDisabledMeanwhile);
        puppet->Object().SetActive(false);
        animator->SetBool("broken", true);
        EXPECT_FALSE(animator->GetBool("open") || animator->IsInState("Opening") || animator->IsInState("Closed"));
        puppet->Object().SetActive(true);
        animator->SetEnabled(true);
        EXPECT_EQ(animator->StateName(), "Closed");
        EXPECT_EQ(puppet->level, 0) << "the first keys do not wait for a frame";
        Frames(3);
        EXPECT_EQ(animator->StateName(), "Opening");
    }
}

TEST_F(AnimationTest, OnlyUnscaledTimeGoesOnInAPause) {
    StageAnimator(DOOR);
    // At scale 0 the first 15 frames add nothing. With unscaled time, the same number reaches the
    // middle of the track.
    Time::SetScale(0);
    animator->Play("Opening");
    Frames(15);
    EXPECT_EQ(puppet->level, 0);
    animator->unscaledTime = true;
    Frames(15);
    EXPECT_NEAR(puppet->level, 0.5f, CLOSE);
}

TEST_F(AnimationTest, TracksInterpolateOrStep) {
    StageClip(R"(<clip>
      <track path="arm" property="position" keys="0: 0 0; 1: 4 -4" relative="true"/>
      <track path="arm" property="rotation" keys="0: 0; 1: 360"/>
      <track path="arm" property="scale" keys="0: 1; 1: 5" ease="in"/>
      <track path="arm" property="active" keys="0: false; 0.5: true"/>
      <track property="Puppet.tint" keys="0: #000000; 1: 1 1 1 0"/>
      <track property="Puppet.level" keys="0: 0; 1 back: 1"/>
      <set property="Puppet.mood" value="wild"/>
    </clip>)");
    const auto arm = puppet->Object().Find("arm");
    EXPECT_FALSE(arm->IsActiveSelf());
    // Puts the mood back to calm after reading it, so that a second write by the clip would show
    // below.
    EXPECT_EQ(std::exchange(puppet->mood, Puppet::Mood::calm), Puppet::Mood::wild);
    // At 0.5 s the offset (2, -2) is added to the arm's own (1, 2, 3), and the rotation is at 180
    // degrees, which turns its right side to -x. Easing in has covered a quarter of the way, so
    // the scale is 1 + 4 * 0.25 = 2. The "back" key has already overshot its final 1.
    Frames(30);
    EXPECT_TRUE(arm->IsActiveSelf());
    EXPECT_LT(Distance(arm->LocalPosition(), Vec3(3, 0, 3)), CLOSE);
    EXPECT_NEAR(arm->Right().x, -1, CLOSE);
    EXPECT_LT(Distance(arm->LocalScale(), Vec3(2, 2, 1)), CLOSE);
    EXPECT_NEAR(puppet->tint.r, 0.5f, CLOSE);
    EXPECT_NEAR(puppet->tint.a, 0.5f, CLOSE);
    EXPECT_GT(puppet->level, 1);
    EXPECT_EQ(puppet->mood, Puppet::Mood::calm) << "a stepped key is written once";

    Frames(30);
    EXPECT_FALSE(At<Animation>("a").IsPlaying());
    // Playing again starts from the arm's first position, not from (5, -2, 3), where the first run
    // ended.
    At<Animation>("a").Play();
    EXPECT_EQ(arm->LocalPosition(), Vec3(1, 2, 3)) << "a relative track does not drift";
}

TEST_F(AnimationTest, EventsFireOnceARoundInOrder) {
    StageClip(R"xml(<clip loop="true"><event time="0.5" call=":Note(3)"/><event call="Note" argument="1"/>
                    <event time="0.25" call="Note" argument="2.5"/></clip>)xml");
    // The last event, at 0.5 s, sets the length of a round. 50 frames are 0.83 s: one whole round
    // and the first two events of the next. The events fire by time, not in the order of the file.
    Frames(50);
    EXPECT_THAT(puppet->notes, ElementsAre(1, 2.5f, 3, 1, 2.5f));
}

TEST_F(AnimationTest, AnEventThatRestartsTheObjectEndsItsClip) {
    StageAnimator(R"(<animator><state name="Idle"/>
      <state name="Act"><event call="Restart"/><event call="Note"/></state></animator>)");
    // The first event of Act restarts the object, which returns the animator to Idle, its first
    // state. The Note that follows in the same clip must then not be called.
    animator->Play("Act");
    Frames(2);
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_TRUE(puppet->notes.empty());
}

TEST_F(AnimationTest, AnUnknownBooleanIsLoggedOnce) {
    StageAnimator(DOOR);
    int lines = 0;
    // Counts every line logged while it is in scope. The misspelt name is set twice, and the
    // second time must be silent.
    const Log::Listener counter([&lines](Log::Level, std::string_view) { ++lines; });
    animator->SetBool("opne", true);
    animator->SetBool("opne", false);
    EXPECT_EQ(lines, 1);
}

TEST_F(AnimationTest, FaultyFilesNameTheirLine) {
    for (const char* fault : {R"(<to state="B"/>)", R"(<to state="A" when="x"/>)", R"(<trak/>)",
                              R"(<track property="x" keys="1: 0; 0: 1"/>)", R"(<track property="x" keys="0 1"/>)",
                              R"(<track property="x" keys="0: 1" eas="in"/>)"}) {
        AddFile("animators/bad.xml", fmt::format("<animator><state name=\"A\">\n{}</state></animator>", fault));
        EXPECT_THAT([] { AnimationSystem::Current().Load("bad"); },
                    testing::ThrowsMessage<DataError>(HasSubstr("animators/bad.xml:2")))
            << fault;
    }
}

TEST_F(AnimationTest, WhatDoesNotBindIsReportedAndTheRestPlays) {
    StageAnimator(R"(<animator><state name="A"><set property="Puppet.level" value="7"/></state><state name="B">
      <set path="leg" property="x" value="1"/>
      <set property="position" value="1"/>
      <set property="Puppet.mood" value="cross"/>
      <event call="Nobody"/>
      <event call="Note" argument="many"/></state></animator>)");
    EXPECT_EQ(TakeErrors().size(), 2u);
    // The faults are all in state B, so A plays as usual.
    EXPECT_EQ(puppet->level, 7);

    Findings findings;
    animator->OnCheck(findings);
    animator->Expect(findings, {"show"}, {"A", "C"});
    EXPECT_THAT(findings.problems, ElementsAre(HasSubstr(":2"), HasSubstr(":3"), HasSubstr(":4"), HasSubstr(":5"),
                                               HasSubstr(":6"), HasSubstr("'show'"), HasSubstr("'C'")));
}

}  // namespace
}  // namespace Varnel
