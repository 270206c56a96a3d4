/*
 * Starts tracks through the music manager and checks which of them still sound after simulated
 * time has passed. SetUp boots an object holding six tracks that differ in type and fade time, and
 * the tests start them by loading a scene under a name or by calling the manager directly.
 * HeardAfter moves the clock before it lists what is playing, so successive calls within one test
 * add up.
 */
#include "input/input_test.h"
#include "input/preferences/preferency.h"
#include "ui/music/music_unit.h"

namespace Varnel::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Music : public InputTest {
protected:
    // Six times the 0.1 s fadeTime used above most tracks' needs, so a fade down and the fade up
    // after it are both over by then.
    static constexpr float FADE_SECONDS = 0.6f;

    void SetUp() override {
        Boot(R"(<object name="music"><MusicManager><units>
                  <item name="yard" music="music/yard" fadeTime="0.1"/>
                  <item name="abrupt" music="music/tower"/>
                  <item name="shared" music="music/menu" fadeTime="0.1" type="sameLikeLevel"/>
                  <item name="boss" music="music/boss" fadeTime="0.1" type="toPlayerDie"/>
                  <item name="win" music="music/jingle_victory" fadeTime="0.1" type="timeToPlay"/>
                  <item name="hello" music="music/jingle_intro" fadeTime="0.1" type="timeToPlay"/>
                </units></MusicManager></object>)");
        Preferency::instance()->SetVolumeMusic(0.8f);
    }

    static MusicManager& Manager() { return *MusicManager::instance(); }

    /// The names of the tracks that sound after that time.
    std::vector<std::string> HeardAfter(float seconds = FADE_SECONDS) {
        Seconds(seconds);
        std::vector<std::string> names;
        for (const auto& track : Scene::FindAll<MusicUnit>()) {
            if (track->Object().Get<AudioSource>()->IsPlaying()) names.push_back(track->unitName());
        }
        return names;
    }
};

TEST_F(Music, ALevelsTrackOutlastsAReloadAndFollowsThePreferredVolume) {
    const std::string level = R"(<object template="music/scene"/>)";
    Load(level, "yard");
    EXPECT_THAT(HeardAfter(), ElementsAre("yard"));
    // A Ref turns false once its object is destroyed, which tells a source that survived the
    // reload from a new one under the same name.
    const Ref<AudioSource> source = &At<AudioSource>("[Music Unit: yard]");

    Load(level, "yard");
    Preferency::instance()->SetVolumeMusic(0.3f);
    EXPECT_THAT(HeardAfter(), ElementsAre("yard"));
    ASSERT_TRUE(source);
    EXPECT_FLOAT_EQ(source->volume, 0.3f);

    Load(level, "shared");
    EXPECT_THAT(HeardAfter(), IsEmpty()) << "only a level track is found by a scene's name";
    EXPECT_FALSE(source);
}

TEST_F(Music, ASharedTrackRestartsUnlessItsStarterLeavesItAlone) {
    const std::string starter = R"(<object template="music/track" track="shared">)";
    Load(starter + "</object>");
    Seconds(FADE_SECONDS);
    const Ref<MusicUnit> first = Scene::Find<MusicUnit>();

    // The flag leaves the running unit alone, so first must still be alive. The load after it
    // lacks the flag and replaces the unit, although the name heard stays the same.
    Load(starter + R"(<MusicStarter whenPlaySameLikeLevelDontStart="true"/></object>)");
    Seconds(FADE_SECONDS);
    EXPECT_TRUE(first);
    Load(starter + "</object>");
    EXPECT_THAT(HeardAfter(), ElementsAre("shared"));
    EXPECT_FALSE(first);
}

TEST_F(Music, ABossEndsEverythingElseAndATimedTrackOnlyInterruptsIt) {
    Manager().OnMusicPlay("yard");
    Seconds(FADE_SECONDS);
    Manager().OnMusicPlay("boss", 0);
    EXPECT_THAT(HeardAfter(), ElementsAre("boss"));
    Manager().OnMusicPlay("win", 1);
    EXPECT_THAT(HeardAfter(), ElementsAre("win"));
    // This ends 2.6 s after win was requested for 1 s: boss has resumed, while yard, which boss
    // ended, has not.
    EXPECT_THAT(HeardAfter(2), ElementsAre("boss"));
}

TEST_F(Music, ATimedTrackOutlivesItsLevelButIsDroppedIfTheLevelEndsFirst) {
    Manager().OnMusicPlay("yard");
    Manager().OnMusicPlay("win", 5);
    Manager().OnLevelMusicEnd();
    EXPECT_THAT(HeardAfter(1), IsEmpty()) << "requests before a track's first frame are held";

    // Nothing sounds at this point, so win has no level track to wait for and the level's end
    // leaves it playing.
    Manager().OnMusicPlay("win", 5);
    Manager().OnLevelMusicEnd();
    EXPECT_THAT(HeardAfter(), ElementsAre("win"));
}

TEST_F(Music, ASecondTimedRequestDuringTheFadeDownDoesNotSilenceTheLevelForGood) {
    Manager().OnMusicPlay("yard");
    Seconds(FADE_SECONDS);
    Manager().OnMusicPlay("win", 0.2f);
    // Puts the second request inside yard's 0.1 s fade down, before win has taken over.
    Frames(5);
    Manager().OnMusicPlay("hello", 0.2f);
    EXPECT_THAT(HeardAfter(4), ElementsAre("yard"));
}

TEST_F(Music, RequestsWaitOutThePauseAndNoFadeTimeIsOneStep) {
    Manager().OnMusicPlay("abrupt");
    Frames(3);
    // With no fadeTime the track is already at the full preferred volume of 0.8, not at some value
    // on the way there.
    EXPECT_FLOAT_EQ(At<AudioSource>("[Music Unit: abrupt]").volume, 0.8f);
    Time::SetScale(0);
    // Requested at time scale 0, the end has no effect until the scale is 1 again, but it is not
    // lost.
    Manager().OnLevelMusicEnd();
    EXPECT_THAT(HeardAfter(), ElementsAre("abrupt"));
    Time::SetScale(1);
    EXPECT_THAT(HeardAfter(0.1f), IsEmpty());
}

}  // namespace
}  // namespace Varnel::Game
