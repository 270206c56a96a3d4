/*
 * Plays a random one of the configured sounds that match the requested type.
 */
#include "player/guy/guy_sounds_fx.h"

#include "core/common/utils.h"

namespace Varnel::Game {

VARNEL_REGISTER(GuySoundsFx);

void GuySoundsFx::AudioUnitGuy::Describe(Type<AudioUnitGuy>& described) {
    described.Base<AudioUnit>().Setting("type", &AudioUnitGuy::type);
}

void GuySoundsFx::Describe(Type<GuySoundsFx>& type) { type.Setting("soundUnits", &GuySoundsFx::soundUnits); }

void GuySoundsFx::PlayFx(SoundType type) {
    std::vector<const AudioUnit*> choices;
    for (const AudioUnitGuy& unit : soundUnits) {
        if (unit.type == type) choices.push_back(&unit);
    }
    if (choices.empty() || !audioSource) return;
    // With three choices the bounds are 0 and 2. The empty check above keeps the upper one from
    // becoming -1.
    choices[Utils::RandomRange(0, static_cast<int>(choices.size()) - 1)]->PlayOn(*audioSource);
}

}  // namespace Varnel::Game
