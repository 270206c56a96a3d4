/*
 * Runs one coroutine that may leave a playing shared track alone, then waits, and then asks the
 * MusicManager either for the current level's track or for the configured one.
 */
#include "ui/music/music_starter.h"

#include <algorithm>

#include "core/loading/fx_loader_view.h"
#include "ui/music/music_unit.h"

namespace Varnel::Game {

VARNEL_REGISTER(MusicStarter);

namespace {

bool IsSharedTrackPlaying() {
    return std::ranges::any_of(Scene::FindAll<MusicUnit>(), [](const Ref<MusicUnit>& track) {
        return track->type() == MusicManager::Type::sameLikeLevel && track->isPlaying();
    });
}

}  // namespace

void MusicStarter::Describe(Type<MusicStarter>& type) {
    type.Setting("whenPlaySameLikeLevelDontStart", &MusicStarter::whenPlaySameLikeLevelDontStart)
        .Setting("timeWaitToStart", &MusicStarter::timeWaitToStart)
        .Setting("isPlayMusicLevelName", &MusicStarter::isPlayMusicLevelName)
        .Setting("musicName", &MusicStarter::musicName)
        .Setting("timeToPlay", &MusicStarter::timeToPlay);
}

Routine MusicStarter::AskForMusic() {
    // Tested once, before the wait, so a shared track that begins or ends during the wait does not
    // change the decision.
    if (whenPlaySameLikeLevelDontStart && IsSharedTrackPlaying()) co_return;
    co_await Wait(timeWaitToStart);

    const auto manager = MusicManager::instance();
    // Looked up after the wait, so the request goes to the instance that exists by then, or
    // nowhere.
    if (!manager) co_return;
    if (isPlayMusicLevelName) {
        manager->OnMusicPlay(FxLoaderView::currentLevelName());
    } else {
        manager->OnMusicPlay(musicName, timeToPlay);
    }
}

}  // namespace Varnel::Game
