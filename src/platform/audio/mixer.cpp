/*
 * Maps voice numbers to playing channels and settles at the end of each frame which of them go on.
 * Sustain opens a channel the first time it meets a voice and applies the mix on each call,
 * LetRingOut marks a voice to play to its end, and EndFrame mutes and later drops what was not
 * sustained. Effects are uploaded once and shared by their channels, while a tune gets a stream of
 * its own. A mixer made by ForFile renders through a loopback device, one frame's worth in each
 * EndFrame.
 */
#include "platform/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <array>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/base/time.h"

namespace Varnel {
namespace {
constexpr int RECORDING_RATE = 44100;
constexpr int RECORDING_CHANNELS = 2;
// Adding a half before the cast rounds to the nearest whole frame; the cast alone would cut the
// fraction off.
constexpr int RECORDED_PER_FRAME = static_cast<int>(RECORDING_RATE * Time::FRAME + 0.5f);
/// Long enough for a device to have played the glide to silence.
constexpr int MUTED_FRAMES = 4;

}  // namespace

std::unique_ptr<Mixer> Mixer::ForDevice() {
    try {
        return std::make_unique<Mixer>(alcOpenDevice(nullptr));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

std::unique_ptr<Mixer> Mixer::ForFile(const std::filesystem::path& path) {
    std::vector<ALCint> format{ALC_FREQUENCY,   RECORDING_RATE,       ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT};
    auto mixer = std::make_unique<Mixer>(alcLoopbackOpenDeviceSOFT(nullptr), std::move(format));
    mixer->recording = SoundFile::CreateWav(path, RECORDING_RATE, RECORDING_CHANNELS);
    return mixer;
}

Mixer::Mixer(ALCdevice* opened, std::vector<ALCint> attributes) : device(opened, alcCloseDevice) {
    // The closing 0 ends the attribute list, so these pairs must come after the caller's.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    if (device) context.reset(alcCreateContext(device.get(), attributes.data()));
    // A null device leaves the context null, so either failure ends here. The members already
    // built are released on the way out, the context before its device because it is declared
    // later.
    if (!context || !alcMakeContextCurrent(context.get())) throw std::runtime_error("sound cannot be mixed");
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, MASTER_GAIN);
}

void Mixer::DestroyContext(ALCcontext* context) {
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

void Mixer::Sustain(uint64_t voice, SoundData& sound, float seconds, const Mix& mix) {
    auto [entry, isNew] = outputs.try_emplace(voice);
    Output& output = entry->second;
    // A failed opening leaves a null channel in the entry, so a voice that is sustained again does
    // not retry the file, and log the error, every frame.
    if (isNew) output.channel = OpenChannel(sound, seconds);
    if (output.channel) output.channel->Apply(mix);
    output.framesUnsustained = 0;
}

void Mixer::LetRingOut(uint64_t voice) {
    const auto found = outputs.find(voice);
    if (found != outputs.end()) found->second.ringsOut = true;
}

void Mixer::EndFrame() {
    for (auto& [voice, output] : outputs) {
        // The count is read before it is raised. A voice last sustained in frame 10 reads 0 then
        // and 1 in frame 11, where its muting begins.
        if (output.framesUnsustained++ > 0 && output.channel && !output.ringsOut) output.channel->Mute();
    }
    // Recording comes after the muting and before the erasing, so that the file gets the glide to
    // silence as well.
    if (recording) RecordFrame();
    std::erase_if(outputs, [](const auto& entry) {
        const Output& output = entry.second;
        // A voice ringing out stays until its source stops, however many frames that takes. The
        // others go once the count passes MUTED_FRAMES: last sustained in frame 10, erased in
        // frame 14.
        if (output.ringsOut && output.channel) return !output.channel->IsSounding();
        return output.framesUnsustained > MUTED_FRAMES;
    });
}

void Mixer::Prepare(SoundData& sound) {
    if (sound.isTune || effects.contains(&sound) || !sound.Decode()) return;
    const SoundData::Samples& read = *sound.decoded;
    // Built in place, since a SampleBuffer cannot be copied. The key is the sound's address, so a
    // SoundData must not move while the mixer holds its effect.
    effects.try_emplace(&sound, read.samples, read.channels, read.rate);
    // alBufferData has made its own copy, so the decoded samples can be freed.
    sound.decoded.reset();
}

std::unique_ptr<Channel> Mixer::OpenChannel(SoundData& sound, float seconds) {
    try {
        if (sound.isTune) return std::make_unique<Channel>(SoundFile::Open(sound.path), seconds);
        Prepare(sound);
        // Still absent after Prepare when decoding failed, which Decode has logged.
        const auto effect = effects.find(&sound);
        return effect == effects.end() ? nullptr : std::make_unique<Channel>(effect->second, seconds);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

void Mixer::RecordFrame() {
    std::array<int16_t, RECORDED_PER_FRAME * RECORDING_CHANNELS> samples;
    alcRenderSamplesSOFT(device.get(), samples.data(), RECORDED_PER_FRAME);
    if (recording->Write(samples)) return;
    Log::Error("the sound recording could not be written, and ends here");
    recording.reset();
}

}  // namespace Varnel
