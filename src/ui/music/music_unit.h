#pragma once

#include <string>
#include <string_view>

#include "core/state/states.h"
#include "ui/music/music_manager.h"

namespace Varnel::Game {

/// One playing track, on a persistent object of its own, which it destroys once it has faded out.
/// While the game is paused it keeps sounding, and requests wait.
class MusicUnit : public Component {
public:
    static void Describe(Type<MusicUnit>& description);
    static Ref<MusicUnit> Build(const MusicManager::Unit& entry);

    const std::string& unitName() const { return unit.name; }
    MusicManager::Type type() const { return unit.type; }
    /// False during fades.
    bool isPlaying() const { return state == &MusicUnit::StPlay; }
    /// True once the track has faded down and stands still.
    bool pause() const { return state == &MusicUnit::StPause; }
    void SetPause(bool isPaused);
    virtual void OnMusicEnd();

protected:
    void Begin(const MusicManager::Unit& entry);
    virtual State StPlay();
    virtual State StEnd();
    State StFadeOut();

    /// One step of play. Answers false once it has handed over to the fade down.
    bool KeepPlaying();
    void RestartVolumeRefresh();
    void Finish();

    States state{this};

private:
    void OnFirstFrame() override;
    void OnFrame() override { state.Step(); }

    State StFadeIn();
    State StPauseOn();
    State StPause();
    State StPauseOff();

    float FadeFactor() const;
    /// The volume after one step towards the preferred one, and after one towards silence.
    float volumeHight() const;
    float volumeLow() const;
    bool isHightVolumeLimit() const;
    bool IsLowVolumeLimit() const;

    MusicManager::Unit unit;
    Ref<AudioSource> audioSource;
    float nextRefresh = 0;
};

/// A track that ends by itself, or in a hurry for another, but not with its level.
class MusicUnitTimeToPlay : public MusicUnit {
public:
    static void Describe(Type<MusicUnitTimeToPlay>& description);
    static Ref<MusicUnitTimeToPlay> Build(const MusicManager::Unit& entry, float seconds);

    void OnMusicEnd() override {}
    void OnFasterEnd();

private:
    State StPlay() override;
    State StEnd() override;

    /// Seconds between the fades.
    float timeToPlay = 0;
};

}  // namespace Varnel::Game
