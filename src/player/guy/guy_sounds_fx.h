#pragma once

#include <vector>

#include "core/sound/audio_unit.h"

namespace Varnel::Game {

/// A player's jumping and landing sounds, played on the AudioSource of its object.
class GuySoundsFx : public Component {
public:
    VARNEL_MEMBER_ENUM(SoundType, jump, jumpWithGun, fall, fallWithGun);

    struct AudioUnitGuy : AudioUnit {
        static void Describe(Type<AudioUnitGuy>& described);

        SoundType type = SoundType::fall;
    };

    static void Describe(Type<GuySoundsFx>& type);

    /// Plays one of the sounds of that type, if there is any.
    void PlayFx(SoundType type);

private:
    void OnCreate() override { audioSource = Require<AudioSource>(); }

    std::vector<AudioUnitGuy> soundUnits;
    Ref<AudioSource> audioSource;
};

}  // namespace Varnel::Game
