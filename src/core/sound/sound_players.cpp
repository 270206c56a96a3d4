/*
 * Plays sounds through the AudioSource on the component's own object. SoundPlayer finds the source
 * and can swap its pitch for a while; SoundVolume replays the source's own clip, and
 * SoundMultiAudio picks one of several. Both ask EffectVolume for the loudness at each play.
 */
#include "core/sound/sound_players.h"

#include <utility>

#include "core/common/utils.h"
#include "platform/scene/checker.h"

namespace Varnel::Game {

void SoundPlayer::Describe(Type<SoundPlayer>& type) {
    type.NotPlaced().Operation("PlaySound", &SoundPlayer::PlaySound);
}

void SoundPlayer::OnCreate() { audioSource = Require<AudioSource>(); }

void SoundPlayer::SetTimeScale(float val) {
    // Remembers one pitch only: from 1, calls with 0.5 and then 0.2 make ReturnToLastPitch give
    // 0.5.
    if (audioSource) lastPitchValue = std::exchange(audioSource->pitch, val);
}

void SoundPlayer::ReturnToLastPitch() {
    if (audioSource) audioSource->pitch = lastPitchValue;
}

void SoundPlayer::OnCheck(Checker& checker) const {
    if (!Get<AudioSource>()) checker.Fail(*this, "it needs an AudioSource on its object");
}

void SoundVolume::Describe(Type<SoundVolume>& type) {
    type.Base<SoundPlayer>().Setting("pinchMin", &SoundVolume::pinchMin).Setting("pinchMax", &SoundVolume::pinchMax);
}

void SoundVolume::OnCreate() {
    // Must come first, as it finds the audioSource that Volume writes to.
    SoundPlayer::OnCreate();
    Volume();
}

void SoundVolume::OnEnable() {
    Volume();
    // A set firstLockSound mutes just one enabling, since the exchange clears it for the next.
    if (!std::exchange(firstLockSound, false)) PlaySound();
}

float SoundVolume::Volume() {
    const float volume = EffectVolume();
    if (audioSource) audioSource->volume = volume;
    return volume;
}

void SoundVolume::PlaySound() {
    if (!audioSource) return;
    audioSource->PlayOneShot(audioSource->clip, Volume());
    audioSource->pitch = Utils::RandomRange(pinchMin, pinchMax);
}

void SoundMultiAudio::Describe(Type<SoundMultiAudio>& type) {
    type.Base<SoundPlayer>()
        .Setting("clips", &SoundMultiAudio::clips)
        .Setting("playOnEnabled", &SoundMultiAudio::playOnEnabled);
}

void SoundMultiAudio::OnEnable() {
    if (playOnEnabled) PlaySound();
}

void SoundMultiAudio::PlaySound() {
    if (clips.empty() || !audioSource) return;
    // With 3 clips this asks for 0 to 2. An empty list is turned away above, as it would ask for 0
    // to -1.
    const int index = Utils::RandomRange(0, static_cast<int>(clips.size()) - 1);
    clips[static_cast<size_t>(index)].PlayOn(*audioSource);
}

VARNEL_REGISTER(SoundPlayer);
VARNEL_REGISTER(SoundVolume);
VARNEL_REGISTER(SoundMultiAudio);

}  // namespace Varnel::Game
