#include "platform/audio/audio_system.h"

#include <algorithm>
#include <ranges>
#include <utility>
#include <vector>

#include "platform/audio/mixer.h"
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

    float Prominence() const {
        if (sound->isTune) return UNBOUNDED;
        return mix.loops ? mix.gain : mix.gain / (1 + age / STALE_AGE);
    }
};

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
        if (other.age == candidate.age) return false;
        ++copies;
    }
    return copies < MAX_HEARD_OF_ONE_SOUND;
}

std::vector<Candidate> ChooseHeard(std::vector<Candidate> candidates) {
    std::ranges::sort(candidates, {}, [](const Candidate& one) { return std::pair(-one.Prominence(), one.voice); });
    std::vector<Candidate> heard;
    for (const Candidate& candidate : candidates) {
        if (heard.size() < MAX_HEARD && AddsToMix(candidate, heard)) heard.push_back(candidate);
    }
    return heard;
}

}  // namespace

bool AudioSystem::Voice::HasEnded() const { return position >= sound->Length(); }

AudioSystem::AudioSystem(bool useDevice) : usesDevice(useDevice) { OpenDevice(); }

AudioSystem::~AudioSystem() = default;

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

void AudioSystem::PlayClip(AudioSource& source) {
    const auto [first, last] = voices.equal_range(&source);
    const auto playing = std::find_if(first, last, [](const auto& entry) { return entry.second.isClip; });
    if (playing != last) voices.erase(playing);
    if (Voice* voice = StartVoice(source, source.clip)) voice->isClip = true;
}

void AudioSystem::PlayOneShot(AudioSource& source, Sound sound, float scale) {
    if (Voice* voice = StartVoice(source, sound)) voice->scale = scale;
}

AudioSystem::Voice* AudioSystem::StartVoice(AudioSource& source, Sound sound) {
    if (sound.Length() <= 0) return nullptr;
    return &voices.emplace(&source, Voice{++voicesStarted, &source, sound.data, source.pitch})->second;
}

void AudioSystem::SetPaused(const AudioSource& source, bool paused) {
    const auto [first, last] = voices.equal_range(&source);
    std::for_each(first, last, [paused](auto& entry) { entry.second.isPaused = paused; });
}

void AudioSystem::Stop(const AudioSource& source) { voices.erase(&source); }

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    const auto [first, last] = voices.equal_range(&source);
    return std::any_of(first, last, [](const auto& entry) { return entry.second.source && !entry.second.isPaused; });
}

void AudioSystem::Update() {
    // A source that played during its creation and never came to be enabled has had no OnDisable.
    std::erase_if(voices, [](const auto& entry) { return !entry.second.source || !entry.second.source->IsRunning(); });
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) TakeOpenedDevice();
    if (mixer) PutOutVoices();
    AdvanceVoices();
}

void AudioSystem::PutOutVoices() {
    const Camera* camera = Camera::Main();
    std::vector<Candidate> candidates;
    for (const Voice& voice : voices | std::views::values) {
        if (voice.IsHeld()) continue;
        Mix mix{.gain = Clamp01(voice.source->volume * voice.scale), .pitch = voice.Pitch(), .loops = voice.Loops()};
        PlaceInView(mix, *voice.source, camera);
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
    for (Voice& voice : voices | std::views::values) {
        ++voice.age;
        if (voice.IsHeld()) continue;
        voice.ownPitch = voice.Pitch();
        voice.position += Time::UnscaledDelta() * voice.ownPitch;
        if (voice.Loops()) voice.position = std::fmod(voice.position, voice.sound->Length());
        if (mixer && voice.HasEnded()) mixer->LetRingOut(voice.id);
    }
    std::erase_if(voices, [](const auto& entry) { return entry.second.HasEnded(); });
}

void AudioSystem::StartRecording(const std::filesystem::path& path) {
    if (opening.valid()) TakeOpenedDevice();
    mixer.reset();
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
    mixer.reset();
    OpenDevice();
}

void AudioSystem::OpenDevice() {
    if (usesDevice) opening = std::async(std::launch::async, Mixer::ForDevice);
}

void AudioSystem::TakeOpenedDevice() {
    mixer = opening.get();
    if (!mixer) Log::Warning("no sound device: the game runs silently");
}

}  // namespace Varnel
