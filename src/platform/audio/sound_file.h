#pragma once

#include <sndfile.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Varnel {

/// The most samples, of all its channels together, that a sound file may hold: ten minutes of stereo at 48 kHz, five
/// times the game's longest tune, and 230 MB once decoded. A header that claims more is damaged.
inline constexpr int64_t MAX_SOUND_SAMPLES = int64_t{10} * 60 * 48'000 * 2;

/// A sound file, open for reading or for writing. Samples are interleaved; a frame holds one for each channel.
class SoundFile {
public:
    /// These raise a DataError when the file cannot be opened, or when it claims more than MAX_SOUND_SAMPLES.
    static SoundFile Open(const std::filesystem::path& path);
    static SoundFile CreateWav(const std::filesystem::path& path, int rate, int channels);

    int Rate() const { return info.samplerate; }
    int Channels() const { return info.channels; }
    int64_t Frames() const { return info.frames; }

    void Seek(int64_t frame);
    /// Fewer frames only at the end of the file; one that `loops` goes on from its start instead.
    std::vector<float> Read(int64_t frames, bool loops = false);
    /// False when not all could be written.
    bool Write(std::span<const int16_t> samples);

private:
    SoundFile(const std::filesystem::path& path, int mode, SF_INFO format);

    SF_INFO info;
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file;
};

/// What a Sound stands for.
struct SoundData {
    struct Samples {
        std::vector<float> samples;
        int channels = 0;
        int rate = 0;
    };

    /// In seconds, from the file's header. A file that cannot be read is logged once and has no length.
    float Length();
    /// Reads the whole sound into `decoded`, unless it is there, and learns its length. False, and logged once, when
    /// the file cannot be read.
    bool Decode();

    std::string name;
    std::filesystem::path path;
    bool isTune = false;
    std::optional<float> knownLength;
    /// What Decode read and the mixer has not yet taken.
    std::optional<Samples> decoded;
};

}  // namespace Varnel
