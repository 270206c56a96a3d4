/*
 * Checks the preferences manager against the XML text that it keeps in the store. The manager's
 * getters show the live values, and Text shows what the next start would read. Documents written
 * by hand between Restart and Boot show how reading treats gaps and damage.
 */
#include "input/preferences/preferency.h"
#include "input_test.h"

namespace Varnel::Game {
namespace {

using testing::HasSubstr;

class Preferences : public InputTest {
protected:
    static std::string Text() { return Stored(Preferency::DATA_MUSIC_SOUND); }
    static Preferency& Manager() { return *Preferency::instance(); }
};

TEST_F(Preferences, DefaultsAreStoredAtTheFirstFrameAndChangesAtOnce) {
    Load(R"(<object template="managers/preferences"/>)");
    // Before the first frame a change has no effect: the volume stays 0 and nothing is written.
    Manager().SetVolumeMusic(1);
    EXPECT_EQ(Manager().volumeMusic(), 0);
    EXPECT_EQ(Text(), "");

    Frames();
    EXPECT_THAT(Text(), testing::ContainsRegex(R"(<musicsound[^>]*>\s*<volume music="0.7" sound="0.7" ?/>\s*)"
                                               R"(<screen vsync="0" ?/>\s*<vcontrolAlwayShow>false</)"));
    Manager().SetVolumeFX(0.25f);
    EXPECT_THAT(Text(), HasSubstr(R"(music="0.7" sound="0.25")"));
    EXPECT_EQ(EffectVolume(), 0.25f);
}

TEST_F(Preferences, IncompleteOrDamagedDocumentsStayUntilTheNextChange) {
    const struct {
        const char* text;
        // A volume element that lacks one attribute gives 0 for it, while a missing element or an
        // unreadable number gives the default 0.7 for both.
        float music, sound;
    } cases[] = {{R"(<musicsound><volume sound="0.5"/></musicsound>)", 0, 0.5f},
                 {"<musicsound/>", 0.7f, 0.7f},
                 {R"(<musicsound><volume music="loud"/></musicsound>)", 0.7f, 0.7f}};
    for (const auto& [text, music, sound] : cases) {
        SCOPED_TRACE(text);
        Restart();
        // Written after the restart and before Boot loads the manager that reads it.
        Store::Current().Write(Preferency::DATA_MUSIC_SOUND, text);
        Boot();
        EXPECT_EQ(Manager().volumeMusic(), music);
        EXPECT_EQ(Manager().volumeFX(), sound);
        EXPECT_EQ(Text(), text);
        Manager().SetVsync(1);
        EXPECT_THAT(Text(), HasSubstr(R"(vsync="1")"));
    }
}

}  // namespace
}  // namespace Varnel::Game
