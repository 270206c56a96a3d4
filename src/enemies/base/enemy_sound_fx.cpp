/*
 * Gathers the sounds of the requested type, draws one at random and plays it on the AudioSource
 * that OnCreate obtained.
 */
#include "enemies/base/enemy_sound_fx.h"

#include "core/common/utils.h"

namespace Varnel::Game {

void EnemySoundFX::AudioEnemy::Describe(Type<AudioEnemy>& record) {
    record.Base<AudioUnit>().Setting("type", &AudioEnemy::type);
}

void EnemySoundFX::Describe(Type<EnemySoundFX>& type) { type.Setting("audios", &EnemySoundFX::audios); }

void EnemySoundFX::OnCreate() { audioSource = Require<AudioSource>(); }

void EnemySoundFX::PlayFx(SoundType type) {
    std::vector<const AudioEnemy*> clips;
    for (const AudioEnemy& audio : audios) {
        if (audio.type == type) clips.push_back(&audio);
    }
    // Must precede the draw: without clips its upper bound would be -1. Three clips give 0 to 2,
    // both ends included.
    if (clips.empty() || !audioSource) return;
    const int choice = Utils::RandomRange(0, static_cast<int>(clips.size()) - 1);
    clips[static_cast<size_t>(choice)]->PlayOn(*audioSource);
}

VARNEL_REGISTER(EnemySoundFX);

}  // namespace Varnel::Game
