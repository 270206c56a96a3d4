/*
 * Keeps the player's volume, vsync and touch-button settings in one record, and writes the whole
 * record to storage after each change. LoadProperty must run first: until it has, getters return 0
 * or false and setters drop their value. It also fills any group the stored record lacks, which
 * lets the accessors dereference volume and screen without a check.
 */
#include "input/preferences/preferency.h"

#include "platform/storage/stored_document.h"

namespace Varnel::Game {

VARNEL_REGISTER(Preferency);

namespace {

constexpr MusicSound::Volume DEFAULT_VOLUME{.music = 0.7f, .sound = 0.7f};

// Both groups are set here, so a fresh record already meets what the accessors expect.
MusicSound CreateDefaultProp() { return {.volume = DEFAULT_VOLUME, .screen = MusicSound::Screen{}}; }

}  // namespace

void MusicSound::Volume::Describe(Document<Volume>& doc) {
    doc.Attribute("music", &Volume::music).Attribute("sound", &Volume::sound);
}

void MusicSound::Screen::Describe(Document<Screen>& doc) { doc.Attribute("vsync", &Screen::vsync); }

void MusicSound::Describe(Document<MusicSound>& doc) {
    doc.Root("musicsound")
        .Element("volume", &MusicSound::volume)
        .Element("screen", &MusicSound::screen)
        .Element("vcontrolAlwayShow", &MusicSound::vcontrolAlwayShow);
}

void Preferency::Describe(Type<Preferency>& type) {
    type.Readable("volumeMusic", &Preferency::volumeMusic)
        .Readable("volumeFX", &Preferency::volumeFX)
        .Readable("vsync", &Preferency::vsync)
        .Readable("vcontrolAlwayShow", &Preferency::vcontrolAlwayShow);
}

float Preferency::volumeMusic() const { return musicSound ? musicSound->volume->music : 0; }

void Preferency::SetVolumeMusic(float volume) {
    if (!musicSound) return;
    // Stored as given, with no clamping, so the caller must keep the value in range.
    musicSound->volume->music = volume;
    SaveProperty();
}

float Preferency::volumeFX() const { return musicSound ? musicSound->volume->sound : 0; }

void Preferency::SetVolumeFX(float volume) {
    if (!musicSound) return;
    musicSound->volume->sound = volume;
    SaveProperty();
}

int Preferency::vsync() const { return musicSound ? musicSound->screen->vsync : 0; }

void Preferency::SetVsync(int count) {
    if (!musicSound) return;
    musicSound->screen->vsync = count;
    SaveProperty();
}

bool Preferency::vcontrolAlwayShow() const { return musicSound && musicSound->vcontrolAlwayShow; }

void Preferency::SetVcontrolAlwayShow(bool isShown) {
    if (!musicSound) return;
    musicSound->vcontrolAlwayShow = isShown;
    SaveProperty();
}

void Preferency::SaveProperty() {
    // Does nothing before a record exists, so an early call can't overwrite stored settings.
    if (musicSound) Stored::Save(DATA_MUSIC_SOUND, *musicSound);
}

void Preferency::OnCreate() {
    SingleDontDestroy::OnCreate();
    // Checked after the base step, so that an object destroyed by then doesn't become the provider
    // of effect volume.
    if (!IsDestroyed()) provider<IEffectVolume> = this;
}

void Preferency::LoadProperty() {
    const auto loaded = Stored::Load<MusicSound>(DATA_MUSIC_SOUND);
    musicSound = loaded.record.value_or(CreateDefaultProp());
    // Only the absent group gets defaults: a record with a volume but no screen keeps its volume.
    if (!musicSound->volume) musicSound->volume = DEFAULT_VOLUME;
    if (!musicSound->screen) musicSound->screen = MusicSound::Screen{};
    // Defaults are written only when nothing was stored. After any other outcome without a record
    // they apply in memory, and the stored data stays untouched until a save.
    if (loaded.outcome == Stored::Outcome::missing) SaveProperty();
}

}  // namespace Varnel::Game
