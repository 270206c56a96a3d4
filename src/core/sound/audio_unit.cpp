/*
 * Plays sound effects at the volume the player chose and at a random pitch. EffectVolume asks the
 * provider at each call, so a changed preference counts from the next sound.
 */
#include "core/sound/audio_unit.h"

#include "core/common/utils.h"

namespace Varnel::Game {

float EffectVolume() { return provider<IEffectVolume> ? provider<IEffectVolume>->EffectVolume() : 0; }

void AudioUnit::Describe(Type<AudioUnit>& type) {
    type.Setting("clip", &AudioUnit::clip)
        .Setting("pinchMin", &AudioUnit::pinchMin)
        .Setting("pinchMax", &AudioUnit::pinchMax);
}

float AudioUnit::RandomPitch() const { return Utils::RandomRange(pinchMin, pinchMax); }

void AudioUnit::PlayOn(AudioSource& source) const {
    source.pitch = RandomPitch();
    source.PlayOneShot(clip, EffectVolume());
}

}  // namespace Varnel::Game
