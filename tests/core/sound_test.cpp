/*
 * Checks volume, pitch and playing time of sound effects on real audio sources. Equal least and
 * greatest pitches take the chance out of the draw, so exact values can be compared.
 */
#include "core/sound/sound_players.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

struct HalfVolume : Tracked, IEffectVolume {
    float EffectVolume() const override { return 0.5f; }
};

using SoundTest = EngineTest;

TEST_F(SoundTest, SoundVolumeIsSilentAtFirstAndFollowsTheEffectVolume) {
    Load(R"(<object name="effect">
              <AudioSource clip="impacts/debris"/><SoundVolume pinchMin="1.2" pinchMax="1.2"/>
            </object>)");
    const AudioSource& source = At<AudioSource>("effect");
    EXPECT_FALSE(source.IsPlaying());
    // No effect volume has been provided yet, so the sound neither plays nor has a volume.
    EXPECT_EQ(source.volume, 0);

    HalfVolume preferences;
    provider<IEffectVolume> = &preferences;
    // The volume is picked up on activation, so the object is switched off and on.
    At("effect").SetActive(false);
    At("effect").SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.volume, 0.5f);
    EXPECT_EQ(source.pitch, 1.2f);
}

TEST_F(SoundTest, APauseHoldsASoundAndGivesItsPitchBack) {
    Load(R"(<object name="effect"><AudioSource/>
              <SoundMultiAudio playOnEnabled="true">
                <clips><item clip="impacts/hit_1" pinchMin="0.8" pinchMax="0.8"/></clips>
              </SoundMultiAudio>
            </object>)");
    Scene::Find<SoundPlayer>()->SetTimeScale(0);
    // Longer than the clip lasts at its normal pitch, as the end of the test shows; it is the
    // pause that keeps it playing.
    Seconds(2);
    EXPECT_TRUE(At<AudioSource>("effect").IsPlaying());
    Scene::Find<SoundPlayer>()->ReturnToLastPitch();
    EXPECT_EQ(At<AudioSource>("effect").pitch, 0.8f);
    Seconds(2);
    EXPECT_FALSE(At<AudioSource>("effect").IsPlaying());
}

}  // namespace
}  // namespace Varnel::Game
