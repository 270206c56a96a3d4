/*
 * Links two sliders and a toggle to the player's preferences. At its first frame each component
 * copies the stored value into its control, and later the control's event calls the operation
 * registered in Describe, which passes the control's value to Preferency. Nothing is cached here,
 * and without the control or Preferency a change is dropped.
 */
#include "input/screens/preference_options.h"

#include "input/preferences/preferency.h"
#include "platform/ui/selectable.h"

namespace Varnel::Game {

VARNEL_REGISTER(UIMusic);
VARNEL_REGISTER(UISound);
VARNEL_REGISTER(UIVControlAlwayCheck);

void UIMusic::Describe(Type<UIMusic>& type) { type.Operation("OnChangeVolume", &UIMusic::OnChangeVolume); }

void UIMusic::OnChangeVolume() {
    const auto slider = Require<Slider>();
    // The value is passed on unscaled, so the slider itself must run from 0 to 1.
    if (slider && Preferency::instance()) Preferency::instance()->SetVolumeMusic(slider->CurrentValue());
}

void UIMusic::OnFirstFrame() {
    const auto preferences = Preferency::instance();
    if (const auto slider = Require<Slider>())
        slider->SetValueWithoutNotify(preferences ? preferences->volumeMusic() : 0);
}

void UISound::Describe(Type<UISound>& type) { type.Operation("OnChangeVolume", &UISound::OnChangeVolume); }

void UISound::OnChangeVolume() {
    const auto slider = Require<Slider>();
    if (slider && Preferency::instance()) Preferency::instance()->SetVolumeFX(slider->CurrentValue());
}

void UISound::OnFirstFrame() {
    const auto preferences = Preferency::instance();
    // Without Preferency the slider shows 0, just as it does for a stored volume of 0.
    if (const auto slider = Require<Slider>()) slider->SetValueWithoutNotify(preferences ? preferences->volumeFX() : 0);
}

void UIVControlAlwayCheck::Describe(Type<UIVControlAlwayCheck>& type) {
    type.Operation("OnChangeVisible", &UIVControlAlwayCheck::OnChangeVisible);
}

void UIVControlAlwayCheck::OnChangeVisible() {
    const auto checkBox = Require<Toggle>();
    if (checkBox && Preferency::instance()) Preferency::instance()->SetVcontrolAlwayShow(checkBox->IsOn());
}

void UIVControlAlwayCheck::OnFirstFrame() {
    const auto preferences = Preferency::instance();
    // The && also covers a missing Preferency: the box is then shown unticked.
    if (const auto checkBox = Require<Toggle>())
        checkBox->SetOnWithoutNotify(preferences && preferences->vcontrolAlwayShow());
}

}  // namespace Varnel::Game
