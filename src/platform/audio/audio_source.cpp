/*
 * Gives scene objects their sound controls, and leaves the playing to AudioSystem. A Sound is a
 * light handle to data that the system owns, and a source holds settings but no playing state, so
 * each request passes the source itself along.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/audio/sound_file.h"

namespace Varnel {

Sound Sound::Named(std::string_view name) { return AudioSystem::Current().Find(name); }

// Returns a reference, so the empty name has to be a lasting object.
const std::string& Sound::Name() const {
    static const std::string NONE;
    return data ? data->name : NONE;
}

// The 0 for an empty handle is what makes AudioSystem start nothing for it.
float Sound::Length() const { return data ? data->Length() : 0; }

void Parse(std::string_view text, Sound& sound) { sound = text.empty() ? Sound() : Sound::Named(text); }

std::string ToText(const Sound& sound) { return sound.Name(); }

VARNEL_REGISTER(AudioSource);

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Setting("clip", &AudioSource::clip)
        .Setting("volume", &AudioSource::volume)
        .Setting("pitch", &AudioSource::pitch)
        .Setting("loop", &AudioSource::loop)
        .Setting("playOnEnable", &AudioSource::playOnEnable)
        .Setting("range", &AudioSource::range)
        .Readable("isPlaying", &AudioSource::IsPlaying)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("PlayOneShot", &AudioSource::PlayAtFullScale);
}

void AudioSource::Play() {
    if (CanPlay()) AudioSystem::Current().PlayClip(*this);
}

void AudioSource::PlayOneShot(Sound sound, float scale) {
    if (CanPlay()) AudioSystem::Current().PlayOneShot(*this, sound, scale);
}

// Reaches the sounds already started; one started later is not paused.
void AudioSource::Pause() { AudioSystem::Current().SetPaused(*this, true); }

void AudioSource::Resume() { AudioSystem::Current().SetPaused(*this, false); }

void AudioSource::Stop() { AudioSystem::Current().Stop(*this); }

bool AudioSource::IsPlaying() const { return AudioSystem::Current().IsPlaying(*this); }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

// AudioSystem relies on this call to end the voices of a source that was running.
void AudioSource::OnDisable() { Stop(); }

}  // namespace Varnel
