#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/channel.h"

namespace Varnel {

/// Turns the sounds that are to be heard into output, for the sound device or for a file. Only one exists at a time.
class Mixer {
public:
    /// Headroom, so that a string of blasts over the music stays clear of the limiter.
    static constexpr float MASTER_GAIN = 0.6f;

    /// Null when there is no device. It may be slow, and may be called on another thread.
    static std::unique_ptr<Mixer> ForDevice();
    /// Each EndFrame adds a frame's worth of sound to a WAV file. Raises an error when that cannot be made.
    static std::unique_ptr<Mixer> ForFile(const std::filesystem::path& path);

    /// Takes over an open device. Raises an error when it cannot be used.
    explicit Mixer(ALCdevice* opened, std::vector<ALCint> attributes = {});

    /// Has an effect ready in the mixer's memory, so that its first play reads nothing. Tunes are streamed.
    void Prepare(SoundData& sound);
    /// Keeps a voice sounding through this frame. One that was silent joins in at `seconds`.
    void Sustain(uint64_t voice, SoundData& sound, float seconds, const Mix& mix);
    /// The device lags behind the game, so a voice that has reached its end is left to finish.
    void LetRingOut(uint64_t voice);
    /// Silences the voices that this frame did not sustain.
    void EndFrame();

private:
    struct Output {
        std::unique_ptr<Channel> channel;
        int framesUnsustained = 0;
        bool ringsOut = false;
    };

    static void DestroyContext(ALCcontext* context);

    /// Null, and logged, when the file cannot be read.
    std::unique_ptr<Channel> OpenChannel(SoundData& sound, float seconds);
    void RecordFrame();

    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> device;
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context{nullptr, DestroyContext};
    std::map<const SoundData*, SampleBuffer> effects;
    std::map<uint64_t, Output> outputs;
    std::optional<SoundFile> recording;
};

}  // namespace Varnel
