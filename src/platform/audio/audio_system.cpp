/*
 * Keeps one voice for each sound under way and moves it along by frame time, with or without a
 * mixer, so the game gets the same answers on a silent machine. Requests find a source's voices
 * through a hash index; a stopped voice leaves the index at once but stays in the list, marked,
 * until the frame's update ends. That update drops orphaned voices, takes over a device that has
 * finished opening, offers the mixer the most prominent voices, and only then advances them all.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <ranges>
#include <utility>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/base/pointer_hash.h"
#include "platform/render/camera.h"
#include "platform/storage/package.h"

namespace Varnel {
namespace {

constexpr size_t MAX_HEARD = 32;
constexpr int MAX_HEARD_OF_ONE_SOUND = 5;
constexpr float FAINTEST_GAIN = 0.001f;
/// The share of a source's range within which it is at full volume.
constexpr float FULL_VOLUME_REACH = 0.5f;
/// By this age in frames, an effect has lost half its claim to be heard.
constexpr float STALE_AGE = 15;

/// A voice's claim to be heard in this frame.
struct Candidate {
    uint64_t voice;
    SoundData* sound;
    float position;
    uint64_t age;
    Mix mix;

    // Tunes come before everything else and loops do not age. An effect of gain 0.8 counts 0.8
    // when new and 0.4 after 15 frames.
    float Prominence() const {
        if (sound->isTune) return UNBOUNDED;
        return mix.loops ? mix.gain : mix.gain / (1 + age / STALE_AGE);
    }
};

// With a range of 10, a source 5 away is at full volume, one 7.5 away at half, and one 10 away
// silent. The pan reaches its limit at half the range to either side.
void PlaceInView(Mix& mix, const AudioSource& source, const Camera* camera) {
    if (source.range <= 0 || !camera) return;
    const Vec2 offset = (source.Object().Position() - camera->Object().Position()) / source.range;
    mix.gain *= Clamp01((1 - Length(offset)) / (1 - FULL_VOLUME_REACH));
    mix.pan = Clamp(offset.x / FULL_VOLUME_REACH, -1.0f, 1.0f);
}

/// Copies of a sound that began in one frame would only add up to a louder one, so the first stands for all.
bool AddsToMix(const Candidate& candidate, const std::vector<Candidate>& heard) {
    int copies = 0;
    for (const Candidate& other : heard) {
        if (other.sound != candidate.sound) continue;
        // Age goes up for held voices as well, so equal ages mean that both started between the
        // same two updates.
        if (other.age == candidate.age) return false;
        ++copies;
    }
    return copies < MAX_HEARD_OF_ONE_SOUND;
}

std::vector<Candidate> ChooseHeard(std::vector<Candidate> candidates) {
    // Most prominent first; the earlier voice wins a tie, so equal voices do not trade places from
    // frame to frame.
    std::ranges::sort(candidates, {}, [](const Candidate& one) { return std::pair(-one.Prominence(), one.voice); });
    std::vector<Candidate> heard;
    for (const Candidate& candidate : candidates) {
        // A candidate that is refused as a copy takes no place, so a fainter one of another sound
        // can still have it.
        if (heard.size() < MAX_HEARD && AddsToMix(candidate, heard)) heard.push_back(candidate);
    }
    return heard;
}

}  // namespace

bool AudioSystem::Voice::HasEnded() const { return position >= sound->Length(); }

AudioSystem::AudioSystem(bool useDevice) : usesDevice(useDevice) { OpenDevice(); }

// Defined here, where Mixer is a complete type, as the header only declares it.
AudioSystem::~AudioSystem() = default;

// Each name is located once, and its data stays at one address for the system's life, so handles
// can hold a bare pointer. "guns/heavy" leads to "sounds/guns/heavy.wav", "music/yard" to
// "music/yard.ogg".
Sound AudioSystem::Find(std::string_view name) {
    auto found = sounds.find(name);
    if (found == sounds.end()) {
        const bool isTune = name.starts_with("music/");
        const std::string file = isTune ? fmt::format("{}.ogg", name) : fmt::format("sounds/{}.wav", name);
        SoundData data{std::string(name), Package::Current().Locate(file), isTune};
        found = sounds.emplace(name, std::make_unique<SoundData>(std::move(data))).first;
    }
    Sound sound;
    sound.data = found->second.get();
    return sound;
}

void AudioSystem::Prepare(const std::vector<Sound>& needed) {
    // A device that is still opening will want them decoded too.
    const bool isHeard = mixer || opening.valid();
    for (const Sound& sound : needed) {
        // Each handle must hold a sound; an empty one has no data to refer to.
        SoundData& data = *sound.data;
        if (data.isTune) continue;
        if (mixer) {
            mixer->Prepare(data);
        } else if (isHeard) {
            data.Decode();
        } else {
            // Called for its effect: the length is then known before the first play.
            data.Length();
        }
    }
}

void AudioSystem::PlayClip(AudioSource& source) {
    bool isReplaced = false;
    // The old clip stops even if the new one cannot start. One-shots answer false and play on.
    ForEachOf(source, [&isReplaced](const Voice& voice) { return voice.isClip && !std::exchange(isReplaced, true); });
    if (Voice* voice = StartVoice(source, source.clip)) voice->isClip = true;
}

void AudioSystem::PlayOneShot(AudioSource& source, Sound sound, float scale) {
    if (Voice* voice = StartVoice(source, sound)) voice->scale = scale;
}

AudioSystem::Voice* AudioSystem::StartVoice(AudioSource& source, Sound sound) {
    if (sound.Length() <= 0) return nullptr;
    // Ids rise with each start, which keeps the list sorted for VoiceOf. The pointer returned
    // holds only until the next voice is added, as the list may then move.
    Voice& voice = voices.emplace_back(Voice{++voicesStarted, &source, &source, sound.data, source.pitch});
    voice.isUnwatched = !source.IsRunning();
    bySource.Add(&source, voice.id);
    return &voice;
}

const AudioSystem::Voice& AudioSystem::VoiceOf(uint64_t id) const {
    return *std::ranges::lower_bound(voices, id, {}, &Voice::id);
}

AudioSystem::Voice& AudioSystem::VoiceOf(uint64_t id) { return *std::ranges::lower_bound(voices, id, {}, &Voice::id); }

void AudioSystem::VoiceIndex::Add(const AudioSource* key, uint64_t id) {
    // Growing beforehand keeps half the places free, so every search meets a gap and ends. A table
    // of 64 holds 32 entries; the next one doubles it.
    if (2 * (count + 1) > entries.size()) Grow();
    const size_t mask = entries.size() - 1;
    size_t place = HomeOf(key);
    while (entries[place].key) place = (place + 1) & mask;
    entries[place] = {key, id};
    ++count;
}

void AudioSystem::VoiceIndex::Remove(const AudioSource* key, uint64_t id) {
    if (entries.empty()) return;
    const size_t mask = entries.size() - 1;
    size_t gap = HomeOf(key);
    while (entries[gap].key && (entries[gap].key != key || entries[gap].id != id)) gap = (gap + 1) & mask;
    if (!entries[gap].key) return;
    --count;
    // Those after the gap that may live in it move back, so that every entry stays reachable from its home place.
    for (size_t next = (gap + 1) & mask; entries[next].key; next = (next + 1) & mask) {
        const size_t home = HomeOf(entries[next].key);
        // Compares distances that wrap round the table. With 64 places, a gap at 62 and an entry
        // at 1, the gap is 3 back. An entry whose home is 0 is only 1 from it and stays; one whose
        // home is 62 is 3 from it and moves into the gap.
        const bool staysAhead = ((next - home) & mask) < ((next - gap) & mask);
        if (staysAhead) continue;
        entries[gap] = entries[next];
        gap = next;
    }
    entries[gap] = {};
}

template <class Visit>
bool AudioSystem::VoiceIndex::Any(const AudioSource* key, Visit visit) const {
    if (entries.empty()) return false;
    const size_t mask = entries.size() - 1;
    for (size_t place = HomeOf(key); entries[place].key; place = (place + 1) & mask) {
        // Entries of other sources may lie in the same run, so each key is compared. The visit
        // must not change the index.
        if (entries[place].key == key && visit(entries[place].id)) return true;
    }
    return false;
}

size_t AudioSystem::VoiceIndex::HomeOf(const AudioSource* key) const { return PointerSlot(key, entries.size()); }

void AudioSystem::VoiceIndex::Grow() {
    const std::vector<Entry> old = std::exchange(entries, std::vector<Entry>(std::max<size_t>(64, 2 * entries.size())));
    // Add counts every entry again as it finds its place in the larger table, where home places
    // differ.
    count = 0;
    for (const Entry& entry : old) {
        if (entry.key) Add(entry.key, entry.id);
    }
}

template <class Act>
void AudioSystem::ForEachOf(const AudioSource& source, Act act) {
    // Gathered first, as a removal moves the entries behind it.
    visited.clear();
    bySource.Any(&source, [this](uint64_t id) {
        visited.push_back(id);
        return false;
    });
    // `visited` is shared by all calls, so `act` must not start another ForEachOf, nor add a
    // voice, which could move the one it was given.
    for (const uint64_t id : visited) {
        Voice& voice = VoiceOf(id);
        if (act(voice)) Drop(voice);
    }
}

void AudioSystem::Drop(Voice& voice) {
    // Only marked, as callers may be going through the list or hold references into it.
    voice.isGone = true;
    bySource.Remove(voice.key, voice.id);
}

void AudioSystem::SetPaused(const AudioSource& source, bool paused) {
    ForEachOf(source, [paused](Voice& voice) {
        voice.isPaused = paused;
        return false;
    });
}

void AudioSystem::Stop(const AudioSource& source) {
    ForEachOf(source, [](const Voice&) { return true; });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return bySource.Any(&source, [this](uint64_t id) {
        const Voice& voice = VoiceOf(id);
        // A new source may get the address of a destroyed one before the next update clears the
        // old voices; their empty reference keeps them from counting as its own.
        return voice.source && !voice.isPaused;
    });
}

void AudioSystem::Update() {
    // A source that played during its creation and never came to be enabled has had no OnDisable. Any other stops
    // its voices as it stops running.
    for (Voice& voice : voices) {
        if (voice.isGone) continue;
        // Once the source is seen running, its OnDisable can be relied on and the voice is no
        // longer checked.
        if (voice.isUnwatched && voice.source) voice.isUnwatched = !voice.source->IsRunning();
        if (!voice.source || voice.isUnwatched) Drop(voice);
    }
    // A wait of zero only asks, so a slow device does not hold up the frame.
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) TakeOpenedDevice();
    // Before the advance, so that a new voice is first put out from its very beginning.
    if (mixer) PutOutVoices();
    AdvanceVoices();
}

void AudioSystem::PutOutVoices() {
    const Camera* camera = Camera::Main();
    std::vector<Candidate> candidates;
    for (const Voice& voice : voices) {
        if (voice.isGone || voice.IsHeld()) continue;
        Mix mix{.gain = Clamp01(voice.source->volume * voice.scale), .pitch = voice.Pitch(), .loops = voice.Loops()};
        PlaceInView(mix, *voice.source, camera);
        // Voices too faint to matter are not offered, but still advance, and can come back into
        // hearing at the right place.
        if (mix.gain >= FAINTEST_GAIN) {
            candidates.push_back({voice.id, voice.sound, static_cast<float>(voice.position), voice.age, mix});
        }
    }
    for (const Candidate& heard : ChooseHeard(std::move(candidates))) {
        mixer->Sustain(heard.voice, *heard.sound, heard.position, heard.mix);
    }
    mixer->EndFrame();
}

void AudioSystem::AdvanceVoices() {
    // The sources lie elsewhere in memory, so each is asked for a few voices ahead of its turn.
    constexpr size_t AHEAD = 4;
    for (size_t i = 0; i < voices.size(); ++i) {
        if (i + AHEAD < voices.size()) voices[i + AHEAD].source.Prefetch();
        Voice& voice = voices[i];
        if (voice.isGone) continue;
        ++voice.age;
        if (!voice.IsHeld()) {
            // Fixes the pitch of a one-shot that was started at 0, from the first frame that
            // releases it. A clip goes on following its source.
            voice.ownPitch = voice.Pitch();
            voice.position += Time::UnscaledDelta() * voice.ownPitch;
            // Keeps what ran over: 3.05 s into a sound of 3 s becomes 0.05 s. A loop therefore
            // never counts as ended below.
            if (voice.Loops()) voice.position = std::fmod(voice.position, voice.sound->Length());
            // For voices that reach their own end; stopped ones were passed over above.
            if (mixer && voice.HasEnded()) mixer->LetRingOut(voice.id);
        }
        if (voice.HasEnded()) Drop(voice);
    }
    // One pass for all, and it keeps the order that VoiceOf searches by.
    std::erase_if(voices, [](const Voice& voice) { return voice.isGone; });
}

void AudioSystem::StartRecording(const std::filesystem::path& path) {
    // Waits for a device that is still opening; otherwise a later update would put it in place of
    // the file.
    if (opening.valid()) TakeOpenedDevice();
    mixer.reset();
    // Set before the attempt, as StopRecording does nothing without it and is what brings the
    // device back after a failure.
    isRecording = true;
    try {
        mixer = Mixer::ForFile(path);
    } catch (const std::runtime_error&) {
        StopRecording();
        throw;
    }
}

void AudioSystem::StopRecording() {
    if (!std::exchange(isRecording, false)) return;
    // Lets go of the file's mixer before a device is opened again.
    mixer.reset();
    OpenDevice();
}

void AudioSystem::OpenDevice() {
    // Without a device `opening` stays invalid, so updates have nothing to wait for and the mixer
    // stays null.
    if (usesDevice) opening = std::async(std::launch::async, Mixer::ForDevice);
}

void AudioSystem::TakeOpenedDevice() {
    // Empties the future, so the result is taken just once. Blocks if the device is not ready yet.
    mixer = opening.get();
    if (!mixer) Log::Warning("no sound device: the game runs silently");
}

}  // namespace Varnel
