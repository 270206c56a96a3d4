#pragma once

#include "platform/audio/audio_source.h"

namespace Varnel::Game {

/// The player's chosen loudness of sound effects; the preferences are its `provider`.
class IEffectVolume {
public:
    /// From 0 to 1.
    virtual float EffectVolume() const = 0;

protected:
    ~IEffectVolume() = default;
};

/// The provider's volume, or 0 while there is none.
float EffectVolume();

/// A sound and the range that its pitch is drawn from, so that repeats differ.
struct AudioUnit {
    static void Describe(Type<AudioUnit>& type);

    float RandomPitch() const;
    /// Gives the source a random pitch and plays the clip once at the effect volume.
    void PlayOn(AudioSource& source) const;

    Sound clip;
    float pinchMin = 1;
    float pinchMax = 1;
};

}  // namespace Varnel::Game
