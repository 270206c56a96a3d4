#pragma once

#include <vector>

#include "core/sound/audio_unit.h"

namespace Varnel::Game {

/// Plays effects on the AudioSource of its object. The pause screen finds these and holds their sounds.
class SoundPlayer : public Component {
public:
    static void Describe(Type<SoundPlayer>& type);

    virtual void PlaySound() = 0;
    /// Overrides the pitch until ReturnToLastPitch.
    void SetTimeScale(float val);
    void ReturnToLastPitch();

    void OnCheck(Checker& checker) const override;

protected:
    void OnCreate() override;

    Ref<AudioSource> audioSource;

private:
    float lastPitchValue = 1;
};

/// Plays its source's clip at each enabling but the first, which for a pooled effect is its preparation.
class SoundVolume : public SoundPlayer {
public:
    static void Describe(Type<SoundVolume>& type);

    /// Gives the source the effect volume, and answers it.
    float Volume();
    /// The effect volume counts twice: as the source's and as the shot's.
    void PlaySound() override;

    float pinchMin = 1;
    float pinchMax = 1;

private:
    void OnCreate() override;
    void OnEnable() override;

    bool firstLockSound = true;
};

/// Plays one of its clips at random; the first and the last come half as often as the others.
class SoundMultiAudio : public SoundPlayer {
public:
    static void Describe(Type<SoundMultiAudio>& type);

    void PlaySound() override;

    std::vector<AudioUnit> clips;
    bool playOnEnabled = false;

private:
    void OnEnable() override;
};

}  // namespace Varnel::Game
