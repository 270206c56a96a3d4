/*
 * Loads a label and a flag image with the language manager and checks what they show in a given
 * language. The table comes from the package, so a test adds its own before ShowLabel. The last
 * test checks the packaged table itself.
 */
#include <set>

#include "platform/services/application_system.h"
#include "platform/storage/package.h"
#include "platform/ui/widgets.h"
#include "support/engine_test.h"
#include "ui/language/language_manager.h"

namespace Varnel::Game {
namespace {

class Language : public EngineTest {
protected:
    /// The manager comes after the label, in the label's own scene.
    void ShowLabel(const std::string& language) {
        // The language is set before the load. As the label is created before the manager, it has
        // to be translated without finding one at its own creation.
        ApplicationSystem::Current().SetLanguage(language);
        Load(R"(<object name="label"><UiText text="own"/><TextMesh text="own"/><LangText id="hello"/></object>
                <object name="flag">
                  <UiImage sprite="ui/icons#globe"/>
                  <LanguageImgUI><units><item lang="Polish" img="ui/icons#flag"/></units></LanguageImgUI>
                </object>
                <object template="managers/languages"/>)");
        Frames();
    }
};

TEST_F(Language, TheFirstKeywordDecidesAndLabelsOtherwiseKeepTheirText) {
    AddFile("text/Languages.xml", R"(<languages>
        <keyword id="hello"><translation val="none"/><translation lang="Polish" val="Cześć"/></keyword>
        <keyword id="hello"><translation lang="German" val="Hallo"/></keyword></languages>)");
    ShowLabel("Polish");
    EXPECT_EQ(At<UiText>("label").text, "Cześć");
    EXPECT_EQ(At<TextMesh>("label").text, "Cześć");
    EXPECT_EQ(ToText(At<UiImage>("flag").sprite), "ui/icons#flag");
    // The second keyword has German, but the first with that id decides and has none, so the label
    // keeps "own". Its entry without a language is no fallback either.
    ShowLabel("German");
    EXPECT_EQ(At<UiText>("label").text, "own");
    EXPECT_EQ(ToText(At<UiImage>("flag").sprite), "ui/icons#globe");
}

TEST_F(Language, ADamagedTableIsLoggedAndTranslatesNothing) {
    AddFile("text/Languages.xml", "<languages>");
    ShowLabel("Polish");
    // The unclosed root is logged once; taking the error keeps the fixture from failing the test.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(At<UiText>("label").text, "own");
}

TEST_F(Language, EveryPackagedKeywordIsUniqueAndInAllThreeLanguages) {
    // Loaded for the manager, which FindText below needs.
    ShowLabel("English");
    std::set<std::string> ids;
    for (const auto& keyword : ReadDocument<Languages>(Package::Current().Read("text/Languages.xml")).keywords) {
        // As the first keyword decides, a repeated id would hide the later translations.
        EXPECT_TRUE(ids.insert(keyword.id).second) << keyword.id;
        for (const char* language : {"English", "German", "Polish"}) {
            EXPECT_TRUE(LanguageManager::instance()->FindText(keyword.id, language)) << keyword.id << ", " << language;
        }
    }
}

}  // namespace
}  // namespace Varnel::Game
