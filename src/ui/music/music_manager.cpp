/*
 * Runs the music in three slots: the level's track, one for the player's death, and a timed one
 * that interrupts them. Filling the level or the death slot first ends the tracks in both, so at
 * most one of the two is held. A timed track pauses that one instead and starts once the pause has
 * taken hold, and OnTimePlayEnd resumes it.
 */
#include "ui/music/music_manager.h"

#include <algorithm>
#include <array>

#include "ui/music/music_unit.h"

namespace Varnel::Game {

VARNEL_REGISTER(MusicManager);

namespace {

bool Holds(Ref<MusicUnit> slot, std::string_view name) { return slot && slot->unitName() == name; }

void EndTrack(Ref<MusicUnit>& slot) {
    // Emptying the slot also tells a waiting TryPlayTime that its track is gone.
    if (slot) slot->OnMusicEnd();
    slot = nullptr;
}

}  // namespace

// Varnel::Type is spelled out because plain Type means the manager's own enum in here.
void MusicManager::Unit::Describe(Varnel::Type<Unit>& description) {
    description.Setting("name", &Unit::name)
        .Setting("fadeTime", &Unit::fadeTime)
        .Setting("music", &Unit::music)
        .Setting("type", &Unit::type);
}

void MusicManager::Describe(Varnel::Type<MusicManager>& type) {
    type.Setting("units", &MusicManager::units).Readable("track", &MusicManager::TrackName);
}

void MusicManager::OnMusicPlay(std::string_view name) {
    // The same level track plays on unbroken. An unknown name still ends the old music, since the
    // lookup comes after that.
    if (Holds(currentMusicLevel, name)) return;
    OnLevelMusicEnd();
    const auto unit = std::ranges::find_if(
        units, [name](const Unit& entry) { return entry.name == name && entry.type == Type::level; });
    if (unit != units.end()) currentMusicLevel = MusicUnit::Build(*unit);
}

void MusicManager::OnMusicPlay(std::string_view musicName, float time) {
    const auto unit = std::ranges::find(units, musicName, &Unit::name);
    // Here the lookup comes first, so an unknown name changes nothing.
    if (unit == units.end()) return;
    switch (unit->type) {
        case Type::toPlayerDie:
            if (!Holds(currentMusicToPlayerDie, musicName)) PlayOnDeath(*unit);
            break;
        case Type::timeToPlay:
            if (!Holds(currentMusicTimeToPlay, musicName)) Start(TryPlayTime(*unit, time));
            break;
        case Type::level:
        case Type::sameLikeLevel:
            // The name is not compared here, so asking for the running track starts it anew.
            OnLevelMusicEnd();
            currentMusicLevel = MusicUnit::Build(*unit);
            break;
    }
}

void MusicManager::OnLevelMusicEnd() {
    EndTrack(currentMusicToPlayerDie);
    EndTrack(currentMusicLevel);
}

void MusicManager::PlayOnDeath(const Unit& unit) {
    OnLevelMusicEnd();
    EndTimedTrack();
    currentMusicToPlayerDie = MusicUnit::Build(unit);
}

void MusicManager::OnTimePlayEnd() {
    for (const auto& track : {currentMusicToPlayerDie, currentMusicLevel}) {
        if (track && track->pause()) return track->SetPause(false);
    }
}

void MusicManager::OnCreate() {
    SingleDontDestroy::OnCreate();
    if (!IsDestroyed()) provider<ILevelMusic> = this;
}

// The unit is copied, so that it stays valid across the waits.
Routine MusicManager::TryPlayTime(Unit unit, float time) {
    EndTimedTrack();
    static constexpr std::array INTERRUPTED{&MusicManager::currentMusicLevel, &MusicManager::currentMusicToPlayerDie};
    for (const auto slot : INTERRUPTED) {
        const Ref<MusicUnit> track = this->*slot;
        if (!track || track->pause()) continue;
        track->SetPause(true);
        while (!track->pause()) {
            co_await NextFrame();
            // The slot may have been emptied or refilled during the wait, and the timed track then
            // does not start.
            if (!track || this->*slot != track) co_return;
        }
    }
    currentMusicTimeToPlay = MusicUnitTimeToPlay::Build(unit, time);
}

void MusicManager::EndTimedTrack() {
    if (currentMusicTimeToPlay) currentMusicTimeToPlay->OnFasterEnd();
    currentMusicTimeToPlay = nullptr;
}

std::string MusicManager::TrackName() const {
    // A timed track is not reported, even while the one named here is paused for it.
    const auto track = currentMusicToPlayerDie ? currentMusicToPlayerDie : currentMusicLevel;
    return track ? track->unitName() : "";
}

}  // namespace Varnel::Game
