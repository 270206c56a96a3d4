#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Varnel::Game {

/// Asks the MusicManager for a track, once, after its first frame.
class MusicStarter : public Component {
public:
    static void Describe(Type<MusicStarter>& type);

private:
    void OnFirstFrame() override { Start(AskForMusic()); }
    Routine AskForMusic();

    /// Leaves a playing `sameLikeLevel` track alone, so that it carries on from scene to scene.
    bool whenPlaySameLikeLevelDontStart = false;
    float timeWaitToStart = 0;
    /// Asks for the scene's own track rather than `musicName`.
    bool isPlayMusicLevelName = true;
    std::string musicName;
    /// Seconds, for a timed track.
    float timeToPlay = 1;
};

}  // namespace Varnel::Game
