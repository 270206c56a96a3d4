#pragma once

#include <AL/al.h>

#include <deque>
#include <memory>
#include <optional>
#include <span>

#include "platform/audio/sound_file.h"

namespace Varnel {

/// Decoded sound in the mixer's memory.
class SampleBuffer {
public:
    SampleBuffer(std::span<const float> samples, int channels, int rate);
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;
    ~SampleBuffer();

    ALuint Id() const { return id; }

private:
    ALuint id = 0;
};

/// How a sound is to be heard at this moment.
struct Mix {
    float gain = 0;
    float pitch = 1;
    /// From -1, which is well to the left, to 1.
    float pan = 0;
    bool loops = false;
};

/// One sound that the mixer is putting out. It starts with its first Apply.
class Channel {
public:
    /// Plays an effect, which must outlive the channel.
    Channel(const SampleBuffer& effect, float startSeconds);
    /// Streams a tune.
    Channel(SoundFile tune, float startSeconds);
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    void Apply(const Mix& mix);
    /// The mixer glides to silence, where a plain stop would click.
    void Mute();
    bool IsSounding() const;

private:
    Channel();

    void Feed(bool loops);

    ALuint source = 0;
    bool hasStarted = false;
    std::optional<SoundFile> stream;
    std::deque<SampleBuffer> queue;
};

}  // namespace Varnel
