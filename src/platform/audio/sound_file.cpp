/*
 * Reads and writes sound files through libsndfile, and keeps what is known of each sound between
 * uses. SoundFile turns a failed opening into a DataError; SoundData catches it, logs it and
 * stores a length of zero, which later calls take as the answer instead of trying the file again.
 * Tunes are read piece by piece with Read, effects in one go by Decode.
 */
#include "platform/audio/sound_file.h"

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace Varnel {

SoundFile::SoundFile(const std::filesystem::path& path, int mode, SF_INFO format)
    : info(format), file(sf_open(path.c_str(), mode, &info), sf_close) {
    // With no file to ask, sf_strerror(nullptr) gives the reason for the last failed opening.
    if (!file) throw DataError(fmt::format("{}: {}", path.string(), sf_strerror(nullptr)));
}

SoundFile SoundFile::Open(const std::filesystem::path& path) {
    SoundFile opened(path, SFM_READ, {});
    if (opened.Channels() > 2) throw DataError(fmt::format("{}: neither mono nor stereo", path.string()));
    // Whole sounds are decoded into room of the size that the header claims.
    if (opened.Frames() < 0 || opened.Frames() > MAX_SOUND_SAMPLES / opened.Channels()) {
        throw DataError(fmt::format("{} claims {} {} frames, where a sound has {} samples at most", path.string(),
                                    opened.Frames(), opened.Channels() == 1 ? "mono" : "stereo", MAX_SOUND_SAMPLES));
    }
    return opened;
}

SoundFile SoundFile::CreateWav(const std::filesystem::path& path, int rate, int channels) {
    return {path, SFM_WRITE, {.samplerate = rate, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16}};
}

void SoundFile::Seek(int64_t frame) { sf_seek(file.get(), frame, SEEK_SET); }

std::vector<float> SoundFile::Read(int64_t frames, bool loops) {
    std::vector<float> samples(frames * Channels());
    int64_t filled = sf_readf_float(file.get(), samples.data(), frames);
    // A tune shorter than the request goes round more than once: 1,000 frames fill a request for
    // 4,096 in four whole passes and 96 frames more.
    while (loops && filled < frames) {
        Seek(0);
        const int64_t added = sf_readf_float(file.get(), &samples[filled * Channels()], frames - filled);
        // Without this, a file that yields nothing from its start would loop forever.
        if (added == 0) break;
        filled += added;
    }
    // Cuts off the unfilled rest, so an empty result means that the end was reached.
    samples.resize(filled * Channels());
    return samples;
}

bool SoundFile::Write(std::span<const int16_t> samples) {
    // Counts single samples, not frames, on both sides.
    return sf_write_short(file.get(), samples.data(), std::ssize(samples)) == std::ssize(samples);
}

float SoundData::Length() {
    if (knownLength) return *knownLength;
    try {
        const SoundFile file = SoundFile::Open(path);
        knownLength = static_cast<float>(file.Frames()) / file.Rate();
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        knownLength = 0.0f;
    }
    return *knownLength;
}

bool SoundData::Decode() {
    if (decoded) return true;
    // Zero stands for a file that failed before, or one whose header gives no frames.
    if (knownLength == 0.0f) return false;
    try {
        SoundFile file = SoundFile::Open(path);
        knownLength = static_cast<float>(file.Frames()) / file.Rate();
        decoded = Samples{file.Read(file.Frames()), file.Channels(), file.Rate()};
        return true;
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        knownLength = 0.0f;
        return false;
    }
}

}  // namespace Varnel
