#include "platform/audio/audio_system.h"

#include <algorithm>
#include <utility>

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
    std::ranges::stable_sort(candidates, std::greater(), &Candidate::Prominence);
    std::vector<Candidate> heard;
    for (const Candidate& candidate : candidates) {
        if (heard.size() < MAX_HEARD && AddsToMix(candidate, heard)) heard.push_back(candidate);
    }
    return heard;
}

}  // namespace

struct AudioSystem::Voice {
    bool IsHeld() const { return isPaused || !(source->pitch > 0); }
    bool Loops() const { return isClip && source->loop; }
    /// A one-shot that was started at pitch 0 takes the pitch that releases it.
    float Pitch() const { return isClip || !(ownPitch > 0) ? source->pitch : ownPitch; }
    bool HasEnded() const { return position >= sound->Length(); }

    uint64_t id;
    Ref<AudioSource> source;
    SoundData* sound;
    float ownPitch;
    float scale = 1;
    bool isClip = false;
    bool isPaused = false;
    /// In seconds of the sound.
    double position = 0;
    /// In frames.
    uint64_t age = 0;
};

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
    std::erase_if(voices, [&source](const Voice& voice) { return voice.isClip && voice.source == &source; });
    if (Voice* voice = StartVoice(source, source.clip)) voice->isClip = true;
}

void AudioSystem::PlayOneShot(AudioSource& source, Sound sound, float scale) {
    if (Voice* voice = StartVoice(source, sound)) voice->scale = scale;
}

AudioSystem::Voice* AudioSystem::StartVoice(AudioSource& source, Sound sound) {
    if (sound.Length() <= 0) return nullptr;
    return &voices.emplace_back(Voice{++voicesStarted, &source, sound.data, source.pitch});
}

void AudioSystem::SetPaused(const AudioSource& source, bool paused) {
    for (Voice& voice : voices) {
        if (voice.source == &source) voice.isPaused = paused;
    }
}

void AudioSystem::Stop(const AudioSource& source) {
    std::erase_if(voices, [&source](const Voice& voice) { return voice.source == &source; });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source == &source && !voice.isPaused; });
}

void AudioSystem::Update() {
    // A source that played during its creation and never came to be enabled has had no OnDisable.
    std::erase_if(voices, [](const Voice& voice) { return !voice.source || !voice.source->IsRunning(); });
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) TakeOpenedDevice();
    if (mixer) PutOutVoices();
    AdvanceVoices();
}

void AudioSystem::PutOutVoices() {
    const Camera* camera = Camera::Main();
    std::vector<Candidate> candidates;
    for (const Voice& voice : voices) {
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
    for (Voice& voice : voices) {
        ++voice.age;
        if (voice.IsHeld()) continue;
        voice.ownPitch = voice.Pitch();
        voice.position += Time::UnscaledDelta() * voice.ownPitch;
        if (voice.Loops()) voice.position = std::fmod(voice.position, voice.sound->Length());
        if (mixer && voice.HasEnded()) mixer->LetRingOut(voice.id);
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.HasEnded(); });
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
