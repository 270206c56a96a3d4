#pragma once

#include <optional>
#include <string_view>

#include "core/sound/audio_unit.h"
#include "core/state/singleton.h"
#include "platform/storage/document.h"

namespace Varnel::Game {

/// The stored preferences.
struct MusicSound {
    struct Volume {
        static void Describe(Document<Volume>& doc);

        float music = 0;
        float sound = 0;
    };
    struct Screen {
        static void Describe(Document<Screen>& doc);

        int vsync = 0;
    };

    static void Describe(Document<MusicSound>& doc);

    std::optional<Volume> volume;
    std::optional<Screen> screen;
    bool vcontrolAlwayShow = false;
};

/// The player's preferences, stored at every change. They are read at this manager's first frame; until then
/// everything reads as 0 or false, and changes are ignored.
class Preferency : public SingleDontDestroy<Preferency>, public IEffectVolume {
public:
    static constexpr std::string_view DATA_MUSIC_SOUND = "/Data/musicsound.xml";

    static void Describe(Type<Preferency>& type);

    /// Volumes run from 0 to 1.
    float volumeMusic() const;
    void SetVolumeMusic(float volume);
    float volumeFX() const;
    void SetVolumeFX(float volume);
    /// As Display::VSyncCount. Only the options screen applies it.
    int vsync() const;
    void SetVsync(int count);
    /// Show the touch buttons even while a pad is connected.
    bool vcontrolAlwayShow() const;
    void SetVcontrolAlwayShow(bool isShown);

    void SaveProperty();

private:
    void OnCreate() override;
    void OnFirstFrame() override { LoadProperty(); }
    float EffectVolume() const override { return volumeFX(); }
    void LoadProperty();

    /// Once there, it has all its parts.
    std::optional<MusicSound> musicSound;
};

}  // namespace Varnel::Game
