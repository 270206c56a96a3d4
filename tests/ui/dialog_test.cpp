/*
 * Plays dialog lines in the packaged box and compares the texts it shows with the expected ones.
 * Activator objects name a line by id, the table in the package supplies its languages, and
 * UIDialog wraps and types it into the label that Watch samples frame by frame. Other tests read
 * the table directly through Texts, or follow the achievement cards that share the screen with the
 * box.
 */
#include <fmt/ranges.h>

#include <algorithm>

#include "platform/services/application_system.h"
#include "platform/storage/package.h"
#include "platform/ui/layout.h"
#include "progression/achievements/steam_achieve_manager.h"
#include "support/engine_test.h"
#include "ui/dialog/ui_dialog.h"

namespace Varnel::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Dialogs : public EngineTest {
protected:
    static constexpr std::string_view TABLE = "text/dialogs.xml";

    // The box stands before the activators in the scene, and one frame runs so that their first
    // frames are over when the test goes on.
    void Open(const std::string& objects = "") {
        Load(R"(<object template="dialog/box"/>)" + objects);
        Frames();
    }

    // Joins the pieces that the box would type, line breaks included. The box has to be loaded, so
    // call Open first.
    static std::string Wrapped(std::string_view text) {
        return fmt::format("{}", fmt::join(At<UIDialog>("dialog").GetCharsFromTxt(text), ""));
    }

    /// Every text that the box shows during that time, in order.
    std::vector<std::string> Watch(float seconds) {
        // The empty entry stands for "nothing shown yet": a label that starts out empty adds
        // nothing, while a later clearing does. It is dropped from the result.
        std::vector<std::string> seen{""};
        for (const float end = Time::Now() + seconds; Time::Now() < end; Frames()) {
            if (Label().text != seen.back()) seen.push_back(Label().text);
        }
        return {seen.begin() + 1, seen.end()};
    }

    static UiText& Label() { return At<UiText>("dialog/dialogbox/textbox"); }
};

// The first line has a Polish text; the second has none and falls back to English, though German
// comes first in the table. "l1_helmet" is not in the table and shows nothing. Typing goes by
// character, not byte: "ż" appears whole.
TEST_F(Dialogs, LinesAreTypedInTurnInTheSystemLanguageOrEnglish) {
    AddFile(std::string(TABLE), R"(<t><d id="l1_hole"><v language="English">no</v><v language="Polish">żó</v></d>
        <d id="l1_coins"><v language="German">nein</v><v language="English">ok</v></d></t>)");
    ApplicationSystem::Current().SetLanguage("Polish");
    Open(R"(<object template="dialog/mind" id="l1_hole"/><object template="dialog/mind" id="l1_helmet"/>
            <object template="dialog/crew" id="l1_coins"/>)");
    EXPECT_THAT(Watch(7), ElementsAre("ż", "żó", "", "o", "ok", ""));
    EXPECT_TRUE(At<UIDialog>("dialog").isDialogAnimHide());

    // Enabling the object again replays its line, which goes on although the object is destroyed
    // at once.
    At("l1_coins").SetActive(false);
    At("l1_coins").SetActive(true);
    At("l1_coins").Destroy();
    EXPECT_THAT(Watch(1), ElementsAre("o", "ok"));
}

// First an activator without a box, then a box with an activator that lists no line. An error
// logged by either would fail the test through the fixture.
TEST_F(Dialogs, AnEmptyListOrAMissingBoxDoesNothing) {
    Load(R"(<object template="dialog/mind" id="l1_hole"/>)");
    Open(R"(<object name="mute"><UIDialogActivator/></object>)");
    Frames(5);
    EXPECT_TRUE(At<UIDialog>("dialog").isDialogAnimHide());
}

TEST_F(Dialogs, WrappingBreaksAfterSpacesAndInsideWordsTooLongForALine) {
    Open();
    const std::string word(16, 'W');
    // The space stays at the end of the first line, and the break follows it.
    EXPECT_EQ(Wrapped(word + " " + word), word + " \n" + word);

    const std::string wrapped = Wrapped("a " + word + word + " b c");
    const auto lines = Split(wrapped, "\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(std::ranges::count(wrapped, '\n'), 2);
    EXPECT_EQ(lines.front(), "a");
    // The 32 letters start on a line of their own and break inside; their rest shares the third
    // line with "b c".
    EXPECT_TRUE(lines.back().ends_with("W b c"));
}

TEST_F(Dialogs, TheTopLineGoesWithTheFirstCharacterBelowTheBox) {
    AddFile(std::string(TABLE), "<t><d id='l1_hole'><v language='English'>a\nb\nc\nd</v></d></t>");
    Open(R"(<object template="dialog/mind" id="l1_hole"/>)");
    // The box holds three lines. The break after "c" does not scroll yet; "a" goes when "d" is
    // typed.
    EXPECT_THAT(Watch(2), ElementsAre("a", "a\n", "a\nb", "a\nb\n", "a\nb\nc", "a\nb\nc\n", "b\nc\nd"));
}

TEST_F(Dialogs, AFaceShowsItsFirstFrameOnceAndThenEachForItsCount) {
    DialogText line;
    line.imgsSkipCount = 2;
    for (const auto name : {"blue", "green", "pink"}) {
        line.imgs.push_back(Parsed<Sprite>(fmt::format("crew/portraits#{}", name)));
    }
    std::string initials;
    for (int i = 0; i < 8; ++i) initials += Split(ToText(line.currentImg()), "#").back().front();
    // Each call to currentImg moves the count on: blue once, green twice, pink twice, blue twice,
    // then green as the eighth.
    EXPECT_EQ(initials, "bggppbbg");
}

TEST_F(Dialogs, WhatCannotBeReadOfTheTableIsLoggedAndLeftOut) {
    EXPECT_TRUE(Texts::FromXML("").dialogs.empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[Texts::FromXML] No xml data!")));
    EXPECT_TRUE(Texts::FromXML("<t><d>").dialogs.empty());
    EXPECT_EQ(TakeErrors().size(), 1u);

    const Texts texts = Texts::FromXML(R"(<t><d/><d id="l9"/>
        <d id="l1_hole"><v>a</v><v language="Elvish">b</v><v language="English">c</v></d></t>)");
    // One error each for the missing id, the unknown id, the missing language and the unknown
    // language. With "Elvish" left out, Find falls back to English.
    EXPECT_EQ(TakeErrors().size(), 4u);
    EXPECT_EQ(texts.Find(DialogIDs::l1_hole, "Elvish"), "c");
}

TEST_F(Dialogs, EveryPackagedLineIsInThreeLanguagesAndOnlyTheSmallPrintScrolls) {
    Open();
    const Texts texts = Texts::FromXML(Package::Current().Read(TABLE));
    for (const DialogIDs id : EnumValues<DialogIDs>()) {
        if (id == DialogIDs::empty) continue;
        const auto dialog = std::ranges::find(texts.dialogs, id, &Texts::Dialog::id);
        ASSERT_NE(dialog, texts.dialogs.end()) << ToText(id);
        std::vector<std::string> languages;
        for (const auto& [language, line] : dialog->langs) {
            languages.push_back(language);
            // More than two breaks mean a fourth line, which is one more than the box holds.
            const bool scrolls = std::ranges::count(Wrapped(line), '\n') > 2;
            EXPECT_EQ(scrolls, id == DialogIDs::l3_start5_h) << line;
        }
        EXPECT_THAT(languages, ElementsAre("English", "German", "Polish")) << ToText(id);
    }
}

TEST_F(Dialogs, PopUpsOfAchievementsMakeRoomForTheBoxAndGoBackAfterIt) {
    Open(R"(<object template="managers/achievements"/><object template="achievements/pop_ups"/>
            <object template="dialog/mind" id="l1_hole" active="false"/>)");
    const auto bounds = [](const std::string& path) { return Placement::Of(At(path)).ScreenBounds(); };
    const std::string card = "achievements/cards/" + ToText(AchieveNames::KXKillMe);
    SteamAchieveManager::instance()->OnAchieve(AchieveNames::KXKillMe);
    Frames(2);
    ASSERT_TRUE(At(card).IsActive());
    const Rect alone = bounds(card);
    // The position of the cards' parent is kept to compare at the end, when it must be back
    // exactly.
    const Vec3 rest = At("achievements/cards").LocalPosition();

    At("l1_hole").SetActive(true);
    // Checked in each frame, not just at the end, so that the card has to clear the space before
    // the box reaches it.
    for (int frame = 0; frame < 60; ++frame) {
        Frames();
        const bool isOut = !At<UIDialog>("dialog").isDialogAnimHide();
        EXPECT_FALSE(isOut && bounds(card).Overlaps(bounds("dialog/dialogbox"))) << "frame " << frame;
    }
    EXPECT_TRUE(At<UIDialog>("dialog").isDialogAnimShow());
    EXPECT_GT(bounds(card).y, alone.y);

    Seconds(8);
    EXPECT_TRUE(At<UIDialog>("dialog").isDialogAnimHide());
    EXPECT_EQ(At("achievements/cards").LocalPosition(), rest);
}

}  // namespace
}  // namespace Varnel::Game
