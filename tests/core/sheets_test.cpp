/*
 * Plays clips of a sheet animation step by step and checks which cell shows, which messages go out
 * and when an end is reported. Stage writes the description to a file before it loads the object
 * that reads it. Watch works the cell's id back out of the material's offset, and CellListener
 * records the messages, or acts in the middle of one.
 */
#include "core/sheets/anim_move_sprite.h"
#include "core/sheets/anim_sprite.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

// Four columns and two rows hold the ids 0 to 7. The repeat cell of "stray" lies outside its clip,
// and "empty" has no cells.
constexpr auto SHEET = R"(<animation maxColumns="4" maxRows="2" defaultClip="idle">
    <clip name="idle"><cell id="0" waitTime="4"/><cell id="5"/></clip>
    <clip name="run" repeatIndexCell="2"><cell id="0"/><cell id="1"/><cell id="2"/><cell id="3"/></clip>
    <clip name="shoot" noLoop="true"><cell id="1"/><cell id="2" action="OnCell" param="bang" posx="0.5"/></clip>
    <clip name="stray" repeatIndexCell="9"><cell id="6"/><cell id="7"/></clip>
    <clip name="empty"/>
  </animation>)";

class CellListener : public Component {
public:
    static void Describe(Type<CellListener>& type) { type.Operation("OnCell", &CellListener::OnCell); }

    void OnCell(const std::string& argument) {
        heard.push_back(argument);
        if (reaction) reaction();
    }

    std::vector<std::string> heard;
    // Runs while the animation is still sending its message, so a test can interfere at that
    // moment.
    std::function<void()> reaction;
};
VARNEL_REGISTER(CellListener);

class SheetsTest : public EngineTest {
protected:
    AnimSprite& Stage(const std::string& sheet = SHEET) {
        AddFile("sheet.xml", sheet);
        Load(R"(<object name="body"><MeshRenderer/><CellListener/>
                  <AnimSprite xmlAnim="sheet.xml" eventsListener="."/>
                </object>)");
        return At<AnimSprite>("body");
    }

    /// The id of the cell in view after each of the next steps.
    std::string Watch(int steps) {
        std::string cells;
        for (int step = 0; step < steps; ++step) {
            Steps();
            const Vec2 offset = At<Renderer>("body").material.offset;
            // Reverses the offset: columns are quarters, and rows are halves counted from the top.
            // For (0.25, 0) this is 1 + 0.5 * 8 = 5. The ids have one digit, so the text needs no
            // separators.
            cells += std::to_string(RoundToInt(offset.x * 4 + (0.5f - offset.y) * 8));
        }
        return cells;
    }
};

TEST_F(SheetsTest, ACellLastsItsWaitAndTwoStepsAndClipsLoopToTheirRepeatCell) {
    AnimSprite& anim = Stage();
    EXPECT_EQ(anim.meshRender->material.tiling, Vec2(0.25f, 0.5f));
    // Cell 0 waits 4 and takes 2 more, six steps in all; cell 5 takes its two, and the clip begins
    // again.
    EXPECT_EQ(Watch(9), "000000550");
    anim.SetAnimationClip("run");
    EXPECT_EQ(anim.LastClipName, "idle");
    EXPECT_EQ(Watch(5), "00112");
    // Choosing the running clip again succeeds without restarting it: cell 2 gets its second step.
    // After cell 3 the clip goes back to cell 2, not to 0.
    EXPECT_TRUE(anim.SetAnimationClip("run"));
    EXPECT_EQ(Watch(9), "233223322");
    // A start past the end lands on the last cell, 7, and a repeat cell out of range loops to the
    // first, 6.
    anim.SetAnimationClip("stray", 3);
    EXPECT_EQ(Watch(6), "776677");
}

TEST_F(SheetsTest, AClipThatDoesNotLoopReportsItsEndAndRepeatsItsLastMessage) {
    AnimSprite& anim = Stage();
    anim.SetAnimationClip("shoot");
    EXPECT_EQ(Watch(3), "112");
    // The end is reported as soon as the last cell shows, and reading the report clears it.
    EXPECT_TRUE(anim.isEndAnimation());
    EXPECT_FALSE(anim.isEndAnimation());
    EXPECT_FALSE(anim.isEndAnimAndWait());
    EXPECT_EQ(Watch(4), "2222");
    EXPECT_TRUE(anim.isEndAnimAndWait());
    // The last cell came up at step 3 and repeated its message at steps 5 and 7.
    EXPECT_THAT(At<CellListener>("body").heard, testing::ElementsAre("bang", "bang", "bang"));
    Steps(4);
    EXPECT_FALSE(anim.isEndAnimAndWait());
}

TEST_F(SheetsTest, RefusesSwitchesThatCannotBePlayed) {
    AnimSprite& anim = Stage();
    EXPECT_FALSE(anim.SetAnimationClip("missing"));
    EXPECT_FALSE(anim.SetAnimationClip("empty"));
    EXPECT_FALSE(anim.SetAnimationClip("run", -1));
    // In a pause even a valid clip is refused, and "idle" stays.
    Time::SetScale(0);
    EXPECT_FALSE(anim.SetAnimationClip("run"));
    EXPECT_EQ(anim.CurrentClipName(), "idle");
}

TEST_F(SheetsTest, AFullResetStopsTheClipEvenFromItsOwnMessage) {
    AnimSprite& anim = Stage();
    At<CellListener>("body").reaction = [&anim] { anim.ResetAnimationFull(); };
    anim.SetAnimationClip("shoot");
    // The message of cell 2 goes out before that cell is shown. The reset inside it keeps cell 1
    // in view for good.
    EXPECT_EQ(Watch(6), "111111");
    anim.ResetAnimation();
    EXPECT_EQ(anim.CurrentClipName(), "");
    anim.SetAnimationClip("shoot");
    Steps(3);
    // The second message shows that a reset animation can be played again.
    EXPECT_EQ(At<CellListener>("body").heard.size(), 2u);
}

TEST_F(SheetsTest, AFaultyDescriptionIsLoggedAndAMissingGridIsOneCell) {
    EXPECT_FALSE(Stage("<animation><clip").SetAnimationClip("idle"));
    // Stepping without a usable description must not log a second error.
    Steps(2);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Stage("<animation defaultClip='a'><clip name='a'><cell/></clip></animation>").UVOffset(), Vec2(0));
}

TEST_F(SheetsTest, UsersOfADescriptionShareIt) {
    Stage();
    // One owner is the sprite, the other the pointer returned here. Whatever finds the shared
    // description again holds no share of its own.
    EXPECT_EQ(AnimationInfo::Load(TextAsset::Find("sheet.xml")).use_count(), 2);
}

TEST_F(SheetsTest, GearMovesOneCellAheadOfItsMessages) {
    AddFile("sheet.xml", SHEET);
    Load(R"(<object name="gear" position="1 1" scale="2 2"><CellListener/>
              <AnimMoveSprite xmlAnim="sheet.xml" eventsListener="."/>
            </object>)");
    AnimMoveSprite& gear = At<AnimMoveSprite>("gear");
    gear.SetAnimationClip("shoot");
    Steps();
    // Still at the first cell, but moved by the second one's 0.5 already. The object's scale of 2
    // does not enlarge the move.
    EXPECT_EQ(At("gear").Position(), Vec3(1.5f, 1, 0));
    Steps(2);
    // The message arrives on its own cell, with an empty argument in place of "bang".
    EXPECT_THAT(At<CellListener>("gear").heard, testing::ElementsAre(""));

    // Only the sign counts: -3 does not stretch the object, and 0 leaves it facing as it was.
    for (const float turn : {-1.0f, -3.0f, 0.0f}) gear.SetTurn(turn);
    EXPECT_EQ(At("gear").LocalScale().x, -2);
}

}  // namespace
}  // namespace Varnel::Game
