/*
 * Checks playback by counting frames until a source falls silent and by recording the mixed output
 * to a file and measuring it. The fixture writes a short sine tone as both a sound and a tune,
 * adds their folder to the package and loads one source that uses it. As the tone, the sample rate
 * and the length of a frame are known, the tests can work out how long a sound lasts and how loud
 * it is. The last test measures the packaged sounds and tunes instead.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/audio/audio_system.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_file.h"
#include "platform/storage/package.h"
#include "support/engine_test.h"

namespace Varnel {
namespace {

constexpr int RATE = 44100;
// 735 samples per channel for each frame of the game.
constexpr int PER_FRAME = RATE / 60;
constexpr float LEVEL = 0.25f;

/// The samples of a stereo recording.
struct Recording {
    /// Before the master gain.
    float Peak(int side) const {
        // The samples of the two sides alternate, so side 0 reads the even places and side 1 the
        // odd ones.
        float peak = 0;
        for (size_t i = side; i < samples.size(); i += 2) peak = std::max(peak, std::abs(samples[i]));
        return peak / Mixer::MASTER_GAIN;
    }

    std::vector<float> samples;
};

class AudioTest : public EngineTest {
protected:
    // The order matters: the files are written before their folder joins the package, and the
    // scene that names the clip is loaded last.
    AudioTest() {
        WriteTone("sounds/beep.wav", 1);
        WriteTone("music/hum.ogg", 2);
        Package::Current().AddFolder(folder);
        Load(R"(<object name="eye"><Camera/></object><object name="a"><AudioSource clip="beep"/></object>)");
        source = &At<AudioSource>("a");
    }

    // A wave is 100 samples long, so all waves are alike and copies that start whole waves apart
    // add up exactly.
    static float Tone(size_t frame) { return LEVEL * std::sin(frame % 100 * 2 * PI / 100); }

    /// Just under half a second, in whole waves. A file is known by its content, so a WAV serves as a tune.
    void WriteTone(const std::string& name, int channels) {
        // 22000 samples are 220 waves, which lets the tone loop without a jump. Both channels get
        // the same value, since i / channels is the frame.
        std::vector<int16_t> samples(22000 * channels);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(Tone(i / channels) * INT16_MAX);
        std::filesystem::create_directories((folder / name).parent_path());
        SoundFile::CreateWav(folder / name, RATE, channels).Write(samples);
    }

    // Runs the game for this many frames while recording, then reads the whole file back. Any
    // sound still playing goes on from there, so one recording can follow another.
    Recording Record(int frames) {
        AudioSystem::Current().StartRecording(folder / "out.wav");
        Frames(frames);
        AudioSystem::Current().StopRecording();
        SoundFile file = SoundFile::Open(folder / "out.wav");
        EXPECT_EQ(file.Frames(), frames * PER_FRAME);
        return {file.Read(file.Frames())};
    }

    int FramesUntilSilent() {
        int frames = 0;
        // The limit ends the count if the source never stops, as a looping one would not.
        for (; source->IsPlaying() && frames < 1000; ++frames) Frames(1);
        return frames;
    }

    const std::filesystem::path folder = userFolder / "data";
    Ref<AudioSource> source;
};

TEST_F(AudioTest, PlayingIsRightWithoutADeviceAndIgnoresTheTimeScale) {
    Time::SetScale(0);
    source->Play();
    // 22000 / 735 is 29.9, so the sound ends during the 30th frame.
    EXPECT_EQ(FramesUntilSilent(), 30);

    source->pitch = 2;
    // The shot takes pitch 2 as it starts and so needs half of the 30 frames. The later pitch of
    // 0.5 sets it going again but must not slow it down.
    source->PlayOneShot(source->clip);
    source->pitch = 0;
    Frames(100);
    source->pitch = 0.5f;
    EXPECT_EQ(FramesUntilSilent(), 15) << "a one-shot is held by pitch 0, and keeps its own pitch";

    source->pitch = 1;
    source->Play();
    // 10 of the 30 frames are played before the pause, and the 100 paused frames use up none of
    // the other 20.
    Frames(10);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    Frames(100);
    source->Resume();
    EXPECT_EQ(FramesUntilSilent(), 20);
    EXPECT_THROW(Sound::Named("nothing"), DataError);
}

TEST_F(AudioTest, SoundLivesAsLongAsItsObjectIsActive) {
    source->loop = true;
    source->Play();
    // The object is made to outlast the load of an empty scene, and its sound must go on with it.
    source->Object().Persist();
    Load("");
    Frames(100);
    EXPECT_TRUE(source->IsPlaying());
    source->Object().SetActive(false);
    // Playing on an inactive object must not start a sound.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

/// Plays its object's source as it is created, before the source runs, and may switch the source off at once.
class EarlyPlayer : public Component {
public:
    static void Describe(Type<EarlyPlayer>& type) { type.Setting("switchesOff", &EarlyPlayer::switchesOff); }

private:
    void OnCreate() override {
        // The source stands after this component in the scene text, and is told to play while the
        // object is still being created.
        const Ref<AudioSource> played = Get<AudioSource>();
        played->loop = true;
        played->Play();
        if (switchesOff) played->SetEnabled(false);
    }

    bool switchesOff = false;
};
VARNEL_REGISTER(EarlyPlayer);

TEST_F(AudioTest, ASourceThatPlaysBeforeItRunsIsStillStoppedWithIt) {
    Load(R"(<object name="on"><EarlyPlayer/><AudioSource clip="beep"/></object>
            <object name="off"><EarlyPlayer switchesOff="true"/><AudioSource clip="beep"/></object>)");
    AudioSource& on = At<AudioSource>("on");
    const AudioSource& off = At<AudioSource>("off");
    // 60 frames are twice the length of the clip, so it is the loop that keeps the first source
    // playing. Its voice, though started early, must still end when the object is switched off.
    Frames(60);
    EXPECT_TRUE(on.IsPlaying());
    EXPECT_FALSE(off.IsPlaying());
    on.Object().SetActive(false);
    EXPECT_FALSE(on.IsPlaying());
}

TEST_F(AudioTest, EachOfACrowdOfSourcesStopsAndPausesItsOwnVoices) {
    // Two voices for each source make 300 at once.
    constexpr int SOURCES = 150;
    std::string scene;
    for (int i = 0; i < SOURCES; ++i)
        scene += fmt::format(R"(<object name="s{}"><AudioSource clip="beep"/></object>)", i);
    Load(scene);
    std::vector<Ref<AudioSource>> sources;
    for (int i = 0; i < SOURCES; ++i) {
        sources.emplace_back(&At<AudioSource>(fmt::format("s{}", i)));
        sources.back()->Play();
        sources.back()->PlayOneShot(sources.back()->clip);
    }
    // Stopping and pausing in a scattered order takes voices out from among those of other sources.
    for (int i = SOURCES - 1; i >= 0; i -= 3) sources[i]->Stop();
    for (int i = 1; i < SOURCES; i += 3) sources[i]->Pause();
    Frames(1);
    // Counting down from 149 in threes stops the sources whose number leaves 2 when divided by 3,
    // such as 149 and 2. Those that leave 1 are paused, and those that leave 0 must still play.
    for (int i = 0; i < SOURCES; ++i) EXPECT_EQ(sources[i]->IsPlaying(), (SOURCES - 1 - i) % 3 != 0 && i % 3 != 1) << i;

    // Resuming brings back the paused sources but not the stopped ones.
    for (int i = 0; i < SOURCES; ++i) sources[i]->Resume();
    for (int i = 0; i < SOURCES; ++i) EXPECT_EQ(sources[i]->IsPlaying(), (SOURCES - 1 - i) % 3 != 0) << i;
    // A second is longer than the clip, so the resumed voices have ended too and none is left
    // behind.
    Seconds(1);
    for (int i = 0; i < SOURCES; ++i) EXPECT_FALSE(sources[i]->IsPlaying()) << i;
}

TEST_F(AudioTest, OneShotsOverlapButDoNotPileUpWithinAFrame) {
    source->volume = 0.5f;
    // 20 shots in the same frame must sound like one, at source volume 0.5 times shot volume 0.5,
    // a quarter of the tone's level.
    for (int i = 0; i < 20; ++i) source->PlayOneShot(source->clip, 0.5f);
    const float single = Record(20).Peak(0);
    EXPECT_NEAR(single, LEVEL * 0.25f, 0.005f);
    // The first shot still has about 10 of its 30 frames left. The second starts 20 * 735 = 14700
    // samples after it, which is 147 whole waves, so the two are in step and the peak doubles.
    source->PlayOneShot(source->clip, 0.5f);
    EXPECT_NEAR(Record(5).Peak(0), 2 * single, 0.01f);
}

TEST_F(AudioTest, ACrowdIsThinnedAndDoesNotClip) {
    // At this pitch a frame holds whole waves, so that all the copies add up.
    source->pitch = 100.0f / PER_FRAME;
    // One shot a frame, so that the rule for a single frame does not merge them. At this pitch a
    // clip lasts 220 frames, and all 12 would still be sounding.
    for (int i = 0; i < 12; ++i) {
        source->PlayOneShot(source->clip);
        Frames(1);
    }
    source->volume = 0.2f;
    // The peak is that of five copies, not twelve. The new volume also applies to shots that are
    // already playing.
    EXPECT_NEAR(Record(10).Peak(0), 5 * 0.2f * LEVEL, 0.02f);
    // Cancels the master gain, so five copies of 0.25 would reach 1.25. Samples at the very top
    // must stay few, which they would not if the wave were simply cut off.
    source->volume = 1 / Mixer::MASTER_GAIN;
    const std::vector<float> loud = Record(10).samples;
    EXPECT_LT(std::ranges::count_if(loud, [](float sample) { return std::abs(sample) > 0.9999f; }), PER_FRAME / 2);
}

TEST_F(AudioTest, RangeFadesAndPans) {
    source->loop = true;
    source->range = 10;
    source->Play();
    // To the right the right side is louder, but the left must not fall silent.
    source->Object().SetPosition({4, 0, 0});
    const Recording near = Record(5);
    EXPECT_GT(near.Peak(1), near.Peak(0) * 1.3f);
    EXPECT_GT(near.Peak(0), near.Peak(1) * 0.25f);
    // At three quarters of the range half the level is left, where a straight fade from the source
    // would leave a quarter.
    source->Object().SetPosition({0, 7.5f, 0});
    EXPECT_NEAR(Record(5).Peak(0), LEVEL / 2, 0.01f);
    // Just beyond the range of 10 nothing is heard.
    source->Object().SetPosition({11, 0, 0});
    EXPECT_LT(Record(5).Peak(1), 0.001f);
}

TEST_F(AudioTest, ATuneLoopsWithoutASeam) {
    source->clip = Sound::Named("music/hum");
    source->loop = true;
    source->Play();
    // 300 frames are 5 s, in which the tune of half a second starts over about ten times.
    const std::vector<float> samples = Record(300).samples;
    // The limiter may delay the output a little, so each wave is compared with the one before.
    float worst = 0;
    // 200 samples back is the same point of the wave before, as a wave is 100 stereo frames. The
    // first frame of the game is left out, so that the start of the sound is not compared with
    // silence.
    for (size_t i = 2 * PER_FRAME; i < samples.size(); ++i)
        worst = std::max(worst, std::abs(samples[i] - samples[i - 200]));
    EXPECT_LT(worst, 0.002f);
    EXPECT_NEAR(Recording{samples}.Peak(0), LEVEL, 0.005f);
}

/// The header of a FLAC file that claims this many frames at RATE, with no sound after it. A file is known by its
/// content, so it serves under any name.
void WriteClaim(const std::filesystem::path& file, int64_t frames, int channels) {
    // The lengths are given because the text holds zero bytes, at which it would otherwise end.
    // The block announces 0x22 = 34 bytes, made up by the 4 + 6 + 8 + 16 that follow.
    std::string bytes("fLaC\x80\0\0\x22", 8);
    bytes += std::string("\x10\0\x10\0", 4) + std::string(6, '\0');
    // The rate in 20 bits, the channels less one in 3, the bits of a sample less one in 5, the frames in 36.
    const uint64_t packed =
        uint64_t{RATE} << 44 | uint64_t(channels - 1) << 41 | uint64_t{15} << 36 | static_cast<uint64_t>(frames);
    // Writes the highest byte first, whatever the byte order of the machine.
    for (int shift = 56; shift >= 0; shift -= 8) bytes += static_cast<char>(packed >> shift);
    std::ofstream(file, std::ios::binary) << bytes << std::string(16, '\0');
}

TEST_F(AudioTest, ASoundThatClaimsMoreThanItMayHoldIsSaidOnceAndSilent) {
    // The largest number that fits the 36 bits of the header.
    constexpr int64_t MOST_FRAMES = (int64_t{1} << 36) - 1;
    // The limit counts samples, not frames, so a stereo sound reaches it with half as many frames
    // as a mono one. Two claims are just past the limit, and the last is exactly at it and must be
    // accepted.
    const struct {
        const char* name;
        int64_t frames;
        int channels;
        bool isRefused;
    } claims[] = {
        {"sounds/vast.wav", MOST_FRAMES, 2, true},
        {"sounds/over.wav", MAX_SOUND_SAMPLES / 2 + 1, 2, true},
        {"sounds/over_mono.wav", MAX_SOUND_SAMPLES + 1, 1, true},
        {"music/vast.ogg", MOST_FRAMES, 2, true},
        {"sounds/most.wav", MAX_SOUND_SAMPLES, 1, false},
    };
    for (const auto& claim : claims) WriteClaim(folder / claim.name, claim.frames, claim.channels);
    // The folder joined the package before these files were written, so it is added again.
    Package::Current().AddFolder(folder);
    for (const auto& [file, frames, channels, isRefused] : claims) {
        const std::string name(std::string_view(file).substr(0, std::string_view(file).rfind('.')));
        // A sound is named without its folder and a tune with it, as in "vast" and "music/vast".
        // The 7 is the length of "sounds/".
        const std::string sound = name.starts_with("sounds/") ? name.substr(7) : name;
        source->clip = Sound::Named(sound);
        const float length = source->clip.Length();
        if (!isRefused) {
            EXPECT_FLOAT_EQ(length, static_cast<float>(frames) / RATE) << file;
            continue;
        }
        EXPECT_EQ(length, 0) << file;
        // The length has been asked for and the sound is started in two ways, yet a single error
        // may come of it.
        source->Play();
        source->PlayOneShot(source->clip);
        EXPECT_LT(Record(5).Peak(0), 0.0001f) << file;
        EXPECT_FALSE(source->IsPlaying()) << file;
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(fmt::format(
                                      "{} claims {} {} frames", file, frames, channels == 1 ? "mono" : "stereo"))));
    }
}

/// The level of a packaged sound or tune over its whole length, and its peak, in dB of full scale.
struct Loudness {
    float rms = 0;
    float peak = 0;
};

// The mean of the squares is a power and takes a factor of 10, while the peak is an amplitude and
// takes 20, so both are on the same scale: an amplitude of 0.5 is about -6 dB either way. The sum
// is kept in double, as a long tune adds very many small terms.
Loudness Measure(const std::string& name) {
    SoundFile file = SoundFile::Open(Package::Current().Locate(name));
    const std::vector<float> samples = file.Read(file.Frames());
    double power = 0;
    float peak = 0;
    for (const float sample : samples) {
        power += sample * sample;
        peak = std::max(peak, std::abs(sample));
    }
    return {.rms = static_cast<float>(10 * std::log10(power / static_cast<double>(samples.size()))),
            .peak = 20 * std::log10(peak)};
}

using PackagedSoundTest = EngineTest;

TEST_F(PackagedSoundTest, TunesAreLevelWithOneAnotherAndNothingReachesTheTop) {
    std::vector<float> levels;
    for (const std::string& name : Package::Current().List("music/", ".ogg")) {
        const Loudness tune = Measure("music/" + name + ".ogg");
        // -1 dB is an amplitude of about 0.89.
        EXPECT_LT(tune.peak, -1) << name;
        levels.push_back(tune.rms);
    }
    // With fewer than two tunes there is nothing to compare, and minmax needs at least one value.
    ASSERT_GE(levels.size(), 2u);
    const auto [quietest, loudest] = std::ranges::minmax(levels);
    EXPECT_LT(loudest - quietest, 1);
    for (const std::string& name : Package::Current().List("sounds/", ".wav")) {
        EXPECT_LT(Measure("sounds/" + name + ".wav").peak, -1) << name;
    }
}

}  // namespace
}  // namespace Varnel
