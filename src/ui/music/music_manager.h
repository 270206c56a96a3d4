#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/state/singleton.h"
#include "level/exits/services.h"
#include "platform/audio/audio_source.h"

namespace Varnel::Game {

class MusicUnit;
class MusicUnitTimeToPlay;

/// Plays the tracks of its table, one in each of three slots: the level's, a boss's and a timed one.
/// A track that is asked to end leaves its slot at once and fades out on its own.
class MusicManager : public SingleDontDestroy<MusicManager>, public ILevelMusic {
public:
    /// level: named like its scene; it plays on through a reload.
    /// toPlayerDie: ends every other track.
    /// timeToPlay: plays for a while in place of the others, which then go on.
    /// sameLikeLevel: takes the level's slot, and is asked for by its own name.
    VARNEL_MEMBER_ENUM(Type, level, toPlayerDie, timeToPlay, sameLikeLevel);

    struct Unit {
        static void Describe(Varnel::Type<Unit>& description);

        std::string name;
        /// The time constant of the track's fades, in seconds; a fade out lasts about 4.6 times as long.
        float fadeTime = 0;
        Sound music;
        Type type = Type::level;
    };

    static void Describe(Varnel::Type<MusicManager>& type);

    /// Plays the `level` track of a scene, unless it is already playing.
    void OnMusicPlay(std::string_view name);
    /// Plays any track by its own name. `time` is the seconds that a timed one lasts.
    void OnMusicPlay(std::string_view musicName, float time);
    /// For whatever leaves its scene for another. A timed track plays on.
    void OnLevelMusicEnd() override;
    void PlayOnDeath(const Unit& unit);
    /// Resumes what a timed track has interrupted.
    void OnTimePlayEnd();

private:
    void OnCreate() override;
    Routine TryPlayTime(Unit unit, float time);
    void EndTimedTrack();
    /// The name of the boss's track or else the level's; empty for none.
    std::string TrackName() const;

    std::vector<Unit> units;
    Ref<MusicUnit> currentMusicLevel;
    Ref<MusicUnit> currentMusicToPlayerDie;
    Ref<MusicUnitTimeToPlay> currentMusicTimeToPlay;
};

}  // namespace Varnel::Game
