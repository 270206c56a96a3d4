#pragma once

#include <vector>

#include "core/sound/audio_unit.h"

namespace Varnel::Game {

VARNEL_ENUM(EnemySoundType, attack);

/// The sounds of the enemy on the same object, played on that object's AudioSource.
class EnemySoundFX : public Component {
public:
    using SoundType = EnemySoundType;

    struct AudioEnemy : AudioUnit {
        static void Describe(Type<AudioEnemy>& record);

        SoundType type = SoundType::attack;
    };

    static void Describe(Type<EnemySoundFX>& type);

    /// Plays one of the sounds of that type; the first and the last come half as often as the others.
    void PlayFx(SoundType type);

    std::vector<AudioEnemy> audios;

private:
    void OnCreate() override;

    Ref<AudioSource> audioSource;
};

}  // namespace Varnel::Game
