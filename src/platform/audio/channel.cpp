#include "platform/audio/channel.h"

#include <AL/alext.h>

#include <utility>

#include "platform/base/maths.h"

namespace Varnel {
namespace {

/// Together about three seconds, which carries a tune through a slow scene load.
constexpr int STREAM_BUFFER_FRAMES = 4096;
constexpr size_t STREAM_BUFFERS = 32;
/// Spreads the decoding of a fresh stream over several frames.
constexpr int BUFFERS_PER_FEED = 4;

constexpr float WIDEST_PAN_ANGLE = 15 * RADIANS_PER_DEGREE;
/// The mixer gives each speaker about 0.6 of a centred effect, but all of a tune. This restores their balance.
constexpr float EFFECT_MAKEUP_GAIN = 1.68f;

ALint SourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

}  // namespace

SampleBuffer::SampleBuffer(std::span<const float> samples, int channels, int rate) {
    alGenBuffers(1, &id);
    const ALenum format = channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    alBufferData(id, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), rate);
}

SampleBuffer::~SampleBuffer() { alDeleteBuffers(1, &id); }

Channel::Channel() {
    alGenSources(1, &source);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source, AL_MAX_GAIN, EFFECT_MAKEUP_GAIN);
}

Channel::Channel(const SampleBuffer& effect, float startSeconds) : Channel() {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(effect.Id()));
    alSourcef(source, AL_SEC_OFFSET, startSeconds);
}

Channel::Channel(SoundFile tune, float startSeconds) : Channel() {
    stream = std::move(tune);
    if (startSeconds > 0) stream->Seek(static_cast<int64_t>(startSeconds * stream->Rate()));
}

Channel::~Channel() { alDeleteSources(1, &source); }

void Channel::Apply(const Mix& mix) {
    const float angle = mix.pan * WIDEST_PAN_ANGLE;
    alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    alSourcef(source, AL_GAIN, stream ? mix.gain : mix.gain * EFFECT_MAKEUP_GAIN);
    alSourcef(source, AL_PITCH, mix.pitch);
    if (stream) return Feed(mix.loops);
    alSourcei(source, AL_LOOPING, mix.loops);
    if (!std::exchange(hasStarted, true)) alSourcePlay(source);
}

void Channel::Mute() { alSourcef(source, AL_GAIN, 0); }

bool Channel::IsSounding() const { return SourceValue(source, AL_SOURCE_STATE) == AL_PLAYING; }

void Channel::Feed(bool loops) {
    // Asked first: a source that stops later still holds played buffers, which a restart would repeat.
    const bool needsStart = !IsSounding();
    for (int played = SourceValue(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint id = 0;
        alSourceUnqueueBuffers(source, 1, &id);
        queue.pop_front();
    }
    for (int i = 0; i < BUFFERS_PER_FEED && queue.size() < STREAM_BUFFERS; ++i) {
        const std::vector<float> samples = stream->Read(STREAM_BUFFER_FRAMES, loops);
        if (samples.empty()) break;
        const ALuint id = queue.emplace_back(samples, stream->Channels(), stream->Rate()).Id();
        alSourceQueueBuffers(source, 1, &id);
    }
    if (needsStart && !queue.empty()) alSourcePlay(source);
}

}  // namespace Varnel
