/*
 * Runs small behaviour trees on an Actor and compares what ran, frame by frame. Plant writes a
 * document and loads an object that uses it; Trace then runs frames, collecting a letter from each
 * leaf step and a stop at the end of each frame, and empties the record for the next call. "AC.C."
 * thus means that A and C ran in the first frame and C again in the second.
 */
#include "ai/behavior_ai.h"
#include "ai/nodes/actions.h"
#include "support/engine_test.h"

namespace Varnel::Game::Behavior {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Notes a letter for each leaf that runs.
class Actor : public Component {
public:
    static void Describe(Type<Actor>& type) {
        // Bow is a message bound to the same method as B, so a tree that names it as an action is
        // refused.
        type.Operation("A", &Actor::A)
            .Operation("B", &Actor::B)
            .Operation("C", &Actor::C)
            .Operation("Twice", &Actor::Twice)
            .Message("Bow", &Actor::B)
            .Readable("isReady", &Actor::isReady)
            .Readable("trace", &Actor::trace);
    }

    void A() { trace += 'A'; }
    void B() { trace += 'B'; }
    bool C() {
        trace += 'C';
        return false;
    }
    State Twice() {
        // The letter is noted before the yield, so the steps leave t, t and then f, one per
        // resumption.
        for (const bool value : {true, true, false}) {
            trace += value ? 't' : 'f';
            co_yield value;
        }
    }

    bool isReady = true;
    std::string trace;
};
VARNEL_REGISTER(Actor);

std::string Leaf(std::string_view element, std::string_view action, std::string_view component = "Actor") {
    return fmt::format(R"(<{} componentName="{}" action="{}"/>)", element, component, action);
}

std::string In(std::string_view element, const std::string& children) {
    return fmt::format("<{0}>{1}</{0}>", element, children);
}

const std::string A = Leaf("actionVoid", "A"), B = Leaf("actionVoid", "B"), C = Leaf("actionBool", "C");
const std::string TWICE = Leaf("actionEnumerator", "Twice"), READY = Leaf("actionProperty", "isReady");

class TreeTest : public EngineTest {
protected:
    void Plant(const std::string& document, bool updateAllTree = true, float waitTime = 0) {
        AddFile("trees/test.xml", document);
        Load(fmt::format(R"(<object name="a"><Actor/>
            <BehaviorAI xmlAI="trees/test.xml" updateAllTree="{}" waitTime="{}"/></object>)",
                         updateAllTree, waitTime));
    }

    /// The leaves that run in each of these frames, each frame ended by a stop.
    std::string Trace(int frames) {
        std::string& trace = At<Actor>("a").trace;
        for (int i = 0; i < frames; ++i, trace += '.') Frames();
        return std::exchange(trace, {});
    }

    static RootSelector& Root() { return *At<BehaviorAI>("a").behaviour()->rootComponent(); }
};

TEST_F(TreeTest, TicksRunTheLeavesThatTheNodesCallFor) {
    // In the first case the tree takes one leaf a frame: A, then C, whose false ends the sequence
    // before B, then a frame with no leaf before A comes round again. With updateAllTree the same
    // sequence runs A and C within each frame.
    const struct {
        std::string tree;
        bool updateAllTree;
        std::string trace;
    } cases[] = {
        {In("sequence", A + C + B), false, "A.C..A.C."},
        {In("sequence", A + C + B), true, "AC.AC.AC.AC.AC."},
        {In("selector", C + READY + B) + A, true, "C.C.C.C.C."},
        {In("sequence", In("inverter", C + B) + A), true, "CA.CA.CA.CA.CA."},
        {In("sequence", In("untilTrue", TWICE) + A), true, "t.t.fA..t."},
        {In("sequence", In("untilTrue", TWICE) + A), false, "t.t.f.A.."},
        {In("sequence", In("untilFalse", C) + A), true, "C.C.C.C.C."},
        // Unfinished trees: every tick still ends.
        {In("sequence", In("inverter", "<selector/>") + In("randomSelector", "<inverter/>") + A), true, "A.A.A.A.A."},
        {In("selector", In("untilTrue", "<sequence/>") + A), false, "A..A..A."},
        {In("untilTrue", In("sequence", "<selector/>")), false, "....."},
    };
    for (const auto& [tree, updateAllTree, trace] : cases) {
        Plant(In("root", tree), updateAllTree);
        EXPECT_EQ(Trace(5), trace) << tree;
    }
}

TEST_F(TreeTest, TicksKeepTheirDistanceAndStandStillInThePause) {
    Plant(In("root", A), true, 2.5f * Time::FRAME);
    // A wait of 2.5 frames is over in the third frame after a tick, so A runs in frames 1 and 4 of
    // the six.
    EXPECT_EQ(Trace(6), "A...A...");
    Time::SetScale(0);
    EXPECT_EQ(Trace(4), "....");
}

TEST_F(TreeTest, ARandomPickHoldsForFourTimesItsTime) {
    Plant(In("root", R"(<randomSelector timeMin="0.1" timeMax="0.1">)" + A + B + "</randomSelector>"));
    std::string trace = Trace(600);
    std::erase(trace, '.');
    std::vector<size_t> runs;
    // Measures the runs of one letter; the last is left out, since the end of the trace cuts it
    // short. Two picks in a row may fall on the same leaf and merge, so the shortest run is the
    // one to compare: 4 * 0.1 s, or 24 frames at 60 a second.
    for (size_t at = 0, end = 0; (end = trace.find_first_not_of(trace[at], at)) != trace.npos; at = end) {
        runs.push_back(end - at);
    }
    ASSERT_GT(runs.size(), 3u);
    EXPECT_NEAR(std::ranges::min(runs), 0.4f / Time::FRAME, 1.5);
}

TEST_F(TreeTest, FaultyDocumentsAreReportedAndTheLevelRunsOn) {
    // The third value shows how much of the tree outlives the fault: an unknown element is left
    // out and A goes on in both frames, while a wrong component name stops the sequence after A
    // has run once.
    const struct {
        std::string document, message, trace;
    } cases[] = {
        {"<tree/>", "Behaviors: xml is invalid - has no root element [trees/test.xml]", ".."},
        {"<root>", "trees/test.xml:1:", ".."},
        {In("root", A + "<actionBool/>"), "ActionBool: don't have action attribute []", ".."},
        {In("root", "<parallel/>" + A), "I did not find the item: parallel", "A.A."},
        {In("root", In("sequence", A + Leaf("actionVoid", "B", "actor"))),
         "ActionVoid: wrong component name [actor] for menthod: [B]", "A.."},
        {In("root", Leaf("actionVoid", "C")), "; a; C", ".."},
        {In("root", Leaf("actionVoid", "Bow")), "there is no such method; a; Bow", ".."},
        {In("root", Leaf("actionProperty", "A")), " --- property don't find: A", ".."},
        {In("root", Leaf("actionProperty", "trace")), "is not a bool", ".."},
    };
    for (const auto& [document, message, trace] : cases) {
        Plant(document);
        EXPECT_EQ(Trace(2), trace) << document;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(message)));
    }
}

TEST_F(TreeTest, AWrittenTreeAndACopyReadTheSame) {
    Plant(In("root", In("selector", In("untilFalse", In("inverter", READY)) + In("untilTrue", TWICE) +
                                        R"(<randomSelector timeMin="x" timeMax="2.5">)" + C + "</randomSelector>" +
                                        In("sequence", Leaf("actionVoid", "Gone")))));
    Frames();
    const std::string written = Root().ToXmlString(), text = Root().ToString();
    // A timeMin that can't be read is written as 0.2, and the valid timeMax is kept.
    EXPECT_THAT(written, HasSubstr("<randomSelector timeMin=\"0.2\" timeMax=\"2.5\">\r\n"));

    const auto copy = Root().childrenComponents()[0]->Copy();
    EXPECT_EQ(copy->ToXmlString(), Root().childrenComponents()[0]->ToXmlString());
    EXPECT_TRUE(dynamic_cast<AAction&>(*copy->childrenComponents()[3]->childrenComponents()[0]).isError());

    Plant(written);
    Frames();
    EXPECT_EQ(Root().ToXmlString(), written);
    EXPECT_EQ(Root().ToString(), text);
    // Two reports in all, though the tree was loaded twice and copied once.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Gone"), HasSubstr("Gone")));
}

TEST_F(TreeTest, RemovingTheRunningBranchStartsANewPass) {
    Plant(In("root", In("sequence", A + In("untilFalse", C) + B)));
    EXPECT_EQ(Trace(2), "AC.C.");
    BComponent& sequence = *Root().childrenComponents()[0];
    sequence.RemoveChild(*sequence.childrenComponents()[1]);
    // A runs again before B: the pass starts over instead of going on from the place of the
    // removed branch.
    EXPECT_EQ(Trace(1), "AB.");
}

}  // namespace
}  // namespace Varnel::Game::Behavior
