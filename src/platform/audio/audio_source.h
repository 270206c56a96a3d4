#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace Varnel {

struct SoundData;

/// An effect of data/sounds/, as in "guns/heavy", or a tune of data/music/, as in "music/yard". Tunes are streamed.
class Sound {
public:
    /// Raises a DataError for an unknown name.
    static Sound Named(std::string_view name);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sound&) const = default;
    const std::string& Name() const;
    /// In seconds.
    float Length() const;

private:
    friend class AudioSystem;

    SoundData* data = nullptr;
};

/// The empty text is none.
void Parse(std::string_view text, Sound& sound);
std::string ToText(const Sound& sound);

/// Plays its clip, and any number of one-shots beside it. Sound ignores the time scale, and stops with the object.
class AudioSource : public Component {
public:
    /// Settings: clip, volume, pitch, loop, playOnEnable, range (units from the camera's centre at which the sound has
    /// faded out; 0 is heard everywhere). Readable: isPlaying. Operations: Play, Stop, PlayOneShot(sound).
    static void Describe(Type<AudioSource>& type);

    /// Starts `clip` from its beginning.
    void Play();
    /// At the source's volume times `scale`, and the pitch that the source has now.
    void PlayOneShot(Sound sound, float scale = 1);
    void Pause();
    void Resume();
    /// Stops the one-shots, too.
    void Stop();
    /// True while any of its sounds is under way and not paused, whether or not it can be heard.
    bool IsPlaying() const;

    Sound clip;
    float volume = 1;
    /// 0 holds all the source's sounds until it changes again.
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    float range = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Unlike IsRunning, true already while the object is being created.
    bool CanPlay() const { return IsEnabled() && Object().IsActive(); }
    void PlayAtFullScale(Sound sound) { PlayOneShot(sound); }
};

}  // namespace Varnel
