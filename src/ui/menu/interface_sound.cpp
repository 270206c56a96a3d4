/*
 * Plays interface sounds through one shared source on an object of its own, so they do not depend
 * on the control that asked for them. PlaySound makes that object on demand, and Speaker drops
 * further sounds within the same frame.
 */
#include "ui/menu/interface_sound.h"

#include "core/sound/audio_unit.h"
#include "core/state/singleton.h"
#include "platform/ui/selectable.h"

namespace Varnel::Game {

VARNEL_REGISTER(InterfaceSound);

namespace {

/// The one source that all interface sounds share. It is made when the first of them plays.
class Speaker : public SingleDontDestroy<Speaker> {
public:
    void Play(Sound sound) {
        // The exchange stores the current time and compares the previous one. Two calls at time
        // 5.0 play once, and the start value of -1 lets a sound at time 0 through.
        if (std::exchange(lastPlayTime, Time::UnscaledNow()) == Time::UnscaledNow()) return;
        source->PlayOneShot(sound, EffectVolume());
    }

private:
    void OnCreate() override {
        SingleDontDestroy::OnCreate();
        source = &Object().Add<AudioSource>();
    }

    Ref<AudioSource> source;
    float lastPlayTime = -1;
};

}  // namespace

void InterfaceSound::Describe(Type<InterfaceSound>& type) {
    type.Operation("PlaySound", &InterfaceSound::PlaySound).Operation("PlayFeedback", &InterfaceSound::PlayFeedback);
}

void InterfaceSound::PlaySound(Sound sound) {
    if (!Speaker::instance()) Scene::Create("[Interface sounds]").Add<Speaker>();
    Speaker::instance()->Play(sound);
}

void InterfaceSound::PlayFeedback(Sound sound) {
    const auto control = Get<Selectable>();
    // A control without a Selectable stays silent too.
    if (control && control->IsInteractable()) PlaySound(sound);
}

}  // namespace Varnel::Game
