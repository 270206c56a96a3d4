/*
 * Small canvases are loaded from markup and checked through screen rectangles, raycast hits, the
 * colours handed to a painter or the line breaks of a label. The display size is shared state:
 * SetUp sets it to 1920 by 1080 before each test, where one canvas unit is one pixel, and the
 * anchor test changes it after loading. RecordingPainter replaces real drawing and keeps colours
 * in call order, so that test checks paint order too.
 */
#include "platform/ui/layout.h"

#include <gmock/gmock.h>

#include "platform/render/display.h"
#include "platform/render/painter.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_system.h"
#include "support/engine_test.h"

namespace Varnel {
namespace {

using testing::ElementsAre;

struct RecordingPainter final : Painter {
    void DrawSprite(const Sprite&, SpriteFill, Rect, Color color, const Affine&) override { colors.push_back(color); }
    void DrawText(std::string_view, const TextStyle& style, Rect, const Affine&) override {
        colors.push_back(style.color);
    }
    void PushClip(Rect) override {}
    void PopClip() override {}

    std::vector<Color> colors;
};

class UiLayoutTest : public EngineTest {
protected:
    void SetUp() override { Display::SetResolution({1920, 1080}, false); }
    std::string Bounds(std::string_view path) { return ToText(Placement::Of(At(path)).ScreenBounds()); }
};

TEST_F(UiLayoutTest, AnchorsFollowTheEdgesOfAnyWindow) {
    Load(R"(<object name="c"><Canvas/>
        <object name="corner" position="-20 -40"><UiRect anchor="topRight" size="200 100"/></object>
        <object name="whole"><UiRect size="1920 1080"/></object>
        <object name="inset"><UiRect anchor="fill" size="-40 -40"/></object></object>)");

    // The scale is the smaller of 1280/1920 and 540/1080, so 0.5. The corner shrinks to 100 by 50
    // and ends 20 * 0.5 = 10 pixels inside the right edge: 1280 - 10 - 100 = 1170.
    Display::SetResolution({1280, 540}, false);
    EXPECT_EQ(Bounds("c/corner"), "1170 20 100 50");
    EXPECT_EQ(Bounds("c/whole"), "160 0 960 540");
    EXPECT_EQ(Bounds("c/inset"), "10 10 1260 520");

    Display::SetResolution({960, 720}, false);
    EXPECT_EQ(Bounds("c/corner"), "850 20 100 50");
    EXPECT_EQ(Bounds("c/whole"), "0 90 960 540");
}

TEST_F(UiLayoutTest, StacksCloseUpAroundHiddenChildren) {
    Load(R"(<object name="c"><Canvas/><UiStack spacing="20" align="start"/>
        <object name="a"><UiRect size="200 100"/></object>
        <object name="hidden" active="false"><UiRect size="200 100"/></object>
        <object name="row"><UiRect anchor="topLeft" size="400 60"/><UiStack direction="row" spacing="10"/>
            <object name="x"><UiRect size="100 60"/></object>
            <object name="y"><UiRect size="50 20"/></object></object></object>)");

    // The hidden child takes neither room nor spacing, so the row starts at 100 + 20 = 120.
    EXPECT_EQ(Bounds("c/a"), "860 0 200 100");
    EXPECT_EQ(Bounds("c/row"), "0 120 400 60");
    // Without an align the row centres its content: 100 + 10 + 50 = 160 leaves 120 on each side of
    // 400, so the second child starts at 120 + 100 + 10 = 230.
    EXPECT_EQ(Bounds("c/row/y"), "230 140 50 20");
}

TEST_F(UiLayoutTest, RaycastListsTargetsFromTheTopAndHeedsGroupsMasksAndScale) {
    Load(R"(<object name="front"><Canvas order="1"/><UiImage/></object>
        <object name="c"><Canvas/>
        <object name="under"><UiImage/><object name="over"><UiImage/></object></object>
        <object name="decoration"><UiImage isRaycastTarget="false"/></object>
        <object name="group"><CanvasGroup blocksRaycasts="false"/><object name="a"><UiImage/></object></object>
        <object name="flat" scale="0 0"><UiImage/></object>
        <object name="mask"><UiRect size="10 10"/><UiMask/>
            <object name="b"><UiRect size="900 900"/><UiImage/></object></object></object>)");

    // The mask covers only 10 by 10 units at the centre, so it cuts "b" off here although b's own
    // 900 by 900 contains the point.
    EXPECT_THAT(EventSystem::RaycastAll({900, 500}), ElementsAre(&At("front"), &At("c/under/over"), &At("c/under")));
}

TEST_F(UiLayoutTest, GroupsFadeAndLooksTintWhatIsBelowThem) {
    Load(R"(<object name="c"><Canvas/><CanvasGroup alpha="0.5" interactable="false"/>
        <object name="open"><UiImage/><Button disabled.tint="1 0 0"/></object>
        <object name="locked"><UiImage/><Button interactable="false" disabled.tint="1 0 0"/>
            <object name="Text"><UiText text="a" color="0.5 1 1"/></object></object></object>)");

    RecordingPainter painter;
    UiSystem::Current().Paint(painter);
    // A group that is not interactable fades "open" but does not give it the disabled tint; the
    // button's own flag does. The tint multiplies into the text below: 0.5 * 1, 1 * 0, 1 * 0.
    EXPECT_THAT(painter.colors, ElementsAre(Color{1, 1, 1, 0.5f}, Color{1, 0, 0, 0.5f}, Color{0.5f, 0, 0, 0.5f}));
}

TEST_F(UiLayoutTest, TextWrapsBetweenWordsAndShrinksToFit) {
    Load(R"(<object name="t"><UiText text="zażółć gęślą jaźń&#10;a b" wrap="true"/></object>)");
    UiText& label = At<UiText>("t");
    // The extra unit keeps rounding from wrapping a line that just fits.
    const Vec2 twoWords = label.Measure("zażółć gęślą") + 1.0f;

    EXPECT_EQ(label.FittedTo({twoWords.x, 1000}).lines, "zażółć gęślą\njaźń\na b");
    EXPECT_EQ(label.FittedTo({twoWords.x, 1000}).letterSize, label.style.size);

    // Three lines cannot fit into one and a half at full size, so the letters must shrink.
    const Vec2 room{twoWords.x, twoWords.y * 1.5f};
    const UiText::Fitted fitted = label.FittedTo(room);
    const Vec2 taken = MeasureText(fitted.lines, {.size = fitted.letterSize, .color = {}});
    EXPECT_LE(taken.x, room.x);
    EXPECT_LE(taken.y, room.y);
}

}  // namespace
}  // namespace Varnel
