#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/base/service.h"

namespace Varnel {

class Mixer;

/// Follows every started sound on the frame clock, and has the most prominent of them put out.
/// Nothing that the game can ask depends on the device, or on whether there is one.
class AudioSystem : public Service<AudioSystem> {
public:
    /// The device opens in the background.
    explicit AudioSystem(bool useDevice);
    ~AudioSystem();

    /// Raises a DataError for an unknown name.
    Sound Find(std::string_view name);
    /// Reads these effects ahead of their first play, as a scene loads: decoded where they can be heard, otherwise
    /// only their lengths. Tunes are streamed as they play.
    void Prepare(const std::vector<Sound>& needed);

    void PlayClip(AudioSource& source);
    void PlayOneShot(AudioSource& source, Sound sound, float scale);
    void SetPaused(const AudioSource& source, bool paused);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    /// Once a frame, after the game has had its say.
    void Update();

    /// Sends the sound to a WAV file in place of the device, 1/60 s for each frame however fast the frames come.
    /// Raises an error when the file cannot be made.
    void StartRecording(const std::filesystem::path& path);
    /// Completes the file, as the engine's end does.
    void StopRecording();

private:
    struct Voice {
        bool IsHeld() const { return isPaused || !(source->pitch > 0); }
        bool Loops() const { return isClip && source->loop; }
        /// A one-shot that was started at pitch 0 takes the pitch that releases it.
        float Pitch() const { return isClip || !(ownPitch > 0) ? source->pitch : ownPitch; }
        bool HasEnded() const;

        uint64_t id;
        /// The source's key in the index, which outlasts the source.
        const AudioSource* key;
        Ref<AudioSource> source;
        SoundData* sound;
        float ownPitch;
        float scale = 1;
        bool isClip = false;
        bool isPaused = false;
        /// Started by a source that was not yet running, and so may never have the OnDisable that stops it.
        bool isUnwatched = false;
        /// Stopped, and out of the index; it leaves the list at the end of the frame.
        bool isGone = false;
        /// In seconds of the sound.
        double position = 0;
        /// In frames.
        uint64_t age = 0;
    };

    /// The voices of each source, in one block, so that finding them takes a read or two where a table of nodes takes
    /// several, and starting or stopping one costs the same however many others sound.
    class VoiceIndex {
    public:
        void Add(const AudioSource* key, uint64_t id);
        /// Does nothing for a pair that is not there.
        void Remove(const AudioSource* key, uint64_t id);
        /// Calls `visit` with each voice of the source until it answers true, and tells whether one did.
        template <class Visit>
        bool Any(const AudioSource* key, Visit visit) const;

    private:
        struct Entry {
            const AudioSource* key = nullptr;
            uint64_t id = 0;
        };

        size_t HomeOf(const AudioSource* key) const;
        void Grow();

        /// At most half full, a power of two in size. A source's voices follow its home place, before the next gap.
        std::vector<Entry> entries;
        size_t count = 0;
    };

    Voice* StartVoice(AudioSource& source, Sound sound);
    /// Only for a voice in the index.
    const Voice& VoiceOf(uint64_t id) const;
    Voice& VoiceOf(uint64_t id);
    /// Runs `act` on each of the source's voices; it answers true to stop them.
    template <class Act>
    void ForEachOf(const AudioSource& source, Act act);
    void Drop(Voice& voice);
    void OpenDevice();
    void TakeOpenedDevice();
    void PutOutVoices();
    void AdvanceVoices();

    const bool usesDevice;
    std::map<std::string, std::unique_ptr<SoundData>, std::less<>> sounds;
    /// In the order of their starting, side by side, so that the frames go through them quickly.
    std::vector<Voice> voices;
    VoiceIndex bySource;
    /// The voices that ForEachOf is going through.
    std::vector<uint64_t> visited;
    uint64_t voicesStarted = 0;
    std::future<std::unique_ptr<Mixer>> opening;
    /// Null while there is nowhere for sound to go.
    std::unique_ptr<Mixer> mixer;
    bool isRecording = false;
};

}  // namespace Varnel
