/*
 * Takes one looping track through a state machine: fade in, play, then either a fade down, a
 * standstill and a fade up, or a final fade out and the end. Requests from outside only set
 * markers, which particular states read and clear as they step, so a request can stay set through
 * the fades. The timed variant shares the fades but ends its play by the clock, and reports to the
 * MusicManager once it is silent.
 */
#include "ui/music/music_unit.h"

#include <fmt/format.h>

#include <algorithm>

#include "input/preferences/preferency.h"

namespace Varnel::Game {

VARNEL_REGISTER(MusicUnit);
VARNEL_REGISTER(MusicUnitTimeToPlay);

namespace {

constexpr std::string_view STATE_MSG_PAUSE_ON = "pause on";
constexpr std::string_view STATE_MSG_PAUSE_OFF = "pause off";
constexpr std::string_view STATE_MSG_END_MUSIC = "end music";
constexpr std::string_view STATE_MSG_FASTER_END = "faster end";

/// How near a fade must come to its goal.
constexpr float VOLUME_LIMIT_HIGHT = 0.05f;
constexpr float VOLUME_LIMIT_LOW = 0.01f;
constexpr float VOLUME_REFRESH_SECONDS = 0.3f;

float PreferredVolume() {
    const auto preferences = Preferency::instance();
    // Without preferences the track plays at full volume.
    return preferences ? preferences->volumeMusic() : 1;
}

}  // namespace

void MusicUnit::Describe(Type<MusicUnit>& description) { description.NotPlaced().Readable("state", &MusicUnit::state); }

Ref<MusicUnit> MusicUnit::Build(const MusicManager::Unit& entry) {
    auto& track = Scene::Create(fmt::format("[Music Unit: {}]", entry.name)).Add<MusicUnit>();
    track.Begin(entry);
    return &track;
}

void MusicUnit::SetPause(bool isPaused) {
    state.SetMarkerBool(isPaused ? STATE_MSG_PAUSE_ON : STATE_MSG_PAUSE_OFF, true);
}

// Only StPlay reads this marker. An end requested during the fade in or a pause therefore takes
// effect when play is next entered.
void MusicUnit::OnMusicEnd() { state.SetMarkerBool(STATE_MSG_END_MUSIC, true); }

void MusicUnit::Begin(const MusicManager::Unit& entry) {
    unit = entry;
    audioSource = &Object().Add<AudioSource>();
    audioSource->clip = entry.music;
    audioSource->loop = true;
    Object().Persist();
}

void MusicUnit::OnFirstFrame() {
    // Not Restart, which would forget the requests made so far.
    state.SetState(&MusicUnit::StFadeIn);
}

State MusicUnit::StFadeIn() {
    // Silence comes before Play, so that the track cannot start with a burst at the source's
    // previous volume.
    audioSource->volume = 0;
    audioSource->Play();
    while (!isHightVolumeLimit()) {
        audioSource->volume = volumeHight();
        co_yield true;
    }
    // StPlay is virtual, so this pointer leads a timed track into its own override.
    state.SetState(&MusicUnit::StPlay);
}

State MusicUnit::StPlay() {
    RestartVolumeRefresh();
    // The end is tested before KeepPlaying looks for a pause, so it wins if both are requested.
    while (!state.GetMarkerBoolAndClean(STATE_MSG_END_MUSIC)) {
        co_yield KeepPlaying();
    }
    state.SetState(&MusicUnit::StFadeOut);
}

State MusicUnit::StFadeOut() {
    while (!IsLowVolumeLimit()) {
        audioSource->volume = volumeLow();
        co_yield true;
    }
    state.SetState(&MusicUnit::StEnd);
}

State MusicUnit::StPauseOn() {
    do {
        audioSource->volume = volumeLow();
        co_yield true;
    } while (!IsLowVolumeLimit());
    state.SetState(&MusicUnit::StPause);
}

State MusicUnit::StPause() {
    // A second request during the fade down would otherwise pause the track again as soon as it resumed.
    state.CleanUnitMarker(STATE_MSG_PAUSE_ON);
    // The volume is at most 0.01 by now, so the cut is hardly audible.
    audioSource->Pause();
    do {
        co_yield true;
    } while (!state.GetMarkerBoolAndClean(STATE_MSG_PAUSE_OFF));
    state.SetState(&MusicUnit::StPauseOff);
}

State MusicUnit::StPauseOff() {
    audioSource->volume = 0;
    audioSource->Resume();
    // The fade up starts only once the source reports that it is playing again.
    do {
        co_yield true;
    } while (!audioSource->IsPlaying());
    do {
        audioSource->volume = volumeHight();
        co_yield true;
    } while (!isHightVolumeLimit());
    state.SetState(&MusicUnit::StPlay);
}

// Idles after Finish, so that no other state follows if the machine is stepped once more.
State MusicUnit::StEnd() {
    Finish();
    while (true) co_yield true;
}

bool MusicUnit::KeepPlaying() {
    if (state.GetMarkerBoolAndClean(STATE_MSG_PAUSE_ON)) {
        state.SetState(&MusicUnit::StPauseOn);
        return false;
    }
    if (Time::Now() > nextRefresh) {
        audioSource->volume = PreferredVolume();
        // Counts on from the planned time, not from now: 10.0 becomes 10.3 even if the frame came
        // at 10.1. Every entry into play must restart the timer, or a stale time would cause a
        // refresh on each frame until it had caught up.
        nextRefresh += VOLUME_REFRESH_SECONDS;
    }
    return true;
}

void MusicUnit::RestartVolumeRefresh() { nextRefresh = Time::Now() + VOLUME_REFRESH_SECONDS; }

void MusicUnit::Finish() {
    audioSource->Stop();
    Object().Destroy();
}

// The share of the remaining distance covered in this frame. With a frame of 0.02 s and a fadeTime
// of 0.5 it is 0.04, so a fade out from 1 goes to 0.96 and then 0.9216. The cap at 1 keeps a long
// frame from overshooting, and a fadeTime of 0 reaches the goal in one step without a division.
float MusicUnit::FadeFactor() const { return unit.fadeTime > 0 ? std::min(Time::Delta() / unit.fadeTime, 1.0f) : 1; }

float MusicUnit::volumeHight() const { return Lerp(audioSource->volume, PreferredVolume(), FadeFactor()); }

float MusicUnit::volumeLow() const { return Lerp(audioSource->volume, 0.0f, FadeFactor()); }

// Steps by a share of the distance only approach the goal, hence the margin. With a preference of
// 1 the fade ends at 0.95, and the first refresh in play closes the gap. A volume above the
// preference also passes, as when the preference is lowered during the fade.
bool MusicUnit::isHightVolumeLimit() const { return PreferredVolume() - audioSource->volume <= VOLUME_LIMIT_HIGHT; }

bool MusicUnit::IsLowVolumeLimit() const { return audioSource->volume <= VOLUME_LIMIT_LOW; }

void MusicUnitTimeToPlay::Describe(Type<MusicUnitTimeToPlay>& description) {
    description.Base<MusicUnit>().NotPlaced();
}

Ref<MusicUnitTimeToPlay> MusicUnitTimeToPlay::Build(const MusicManager::Unit& entry, float seconds) {
    auto& track = Scene::Create(fmt::format("[Music Unit Time To Play: {}]", entry.name)).Add<MusicUnitTimeToPlay>();
    track.Begin(entry);
    track.timeToPlay = seconds;
    return &track;
}

void MusicUnitTimeToPlay::OnFasterEnd() { state.SetMarkerBool(STATE_MSG_FASTER_END, true); }

State MusicUnitTimeToPlay::StPlay() {
    RestartVolumeRefresh();
    // The clock starts after the fade in: play entered at 12 s with 5 s to go lasts until just
    // past 17 s. A faster end requested during the fade in is still set here and ends play at the
    // first test.
    const float endTime = Time::Now() + timeToPlay;
    while (Time::Now() <= endTime && !state.GetMarkerBoolAndClean(STATE_MSG_FASTER_END)) {
        co_yield KeepPlaying();
    }
    state.SetState(&MusicUnitTimeToPlay::StFadeOut);
}

State MusicUnitTimeToPlay::StEnd() {
    // Reached only after the fade out, so an interrupted track is not called back while this one
    // still sounds. The report precedes Finish, which destroys this object.
    if (const auto manager = MusicManager::instance()) manager->OnTimePlayEnd();
    Finish();
    while (true) co_yield true;
}

}  // namespace Varnel::Game
