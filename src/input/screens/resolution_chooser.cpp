/*
 * Lets the player step through the display's resolutions and apply one. The label loads the list
 * after a delay; each step then moves an index, rewrites the text and lights an arrow for a
 * moment, and the display changes only in ConfirmSelected. The chooser turns pad and keyboard
 * pushes into those steps with two states, one waiting for a push and one waiting for its release.
 */
#include "input/screens/resolution_chooser.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "core/sound/audio_unit.h"
#include "input/bindings/input_control.h"

namespace Varnel::Game {

VARNEL_REGISTER(UIUnitLabelRes);
VARNEL_REGISTER(UIUnitSetRes);

namespace {

constexpr float LIST_DELAY_SECONDS = 1;

int AreaOf(Resolution resolution) { return resolution.width * resolution.height; }

/// The pad set's push plus the first keyboard set's.
float InputDirection() {
    const auto input = InputControl::instance();
    if (!input) return 0;
    const auto push = [](Ref<PropertyControl> set) { return set ? set->HorizontalDirection().x : 0; };
    // Opposite pushes cancel out: -1 from the pad and 1 from the keyboard give 0, which counts as
    // no push.
    return push(input->joypad()) + push(input->keyboardFirst());
}

}  // namespace

void UIUnitLabelRes::Describe(Type<UIUnitLabelRes>& type) {
    type.Setting("colorPress", &UIUnitLabelRes::colorPress)
        .Setting("maxSizePress", &UIUnitLabelRes::maxSizePress)
        .Setting("showPressTime", &UIUnitLabelRes::showPressTime)
        .Setting("audioSource", &UIUnitLabelRes::audioSource)
        .Readable("isPress", &UIUnitLabelRes::isPress)
        .Operation("ChangeLeft", &UIUnitLabelRes::ChangeLeft)
        .Operation("ChangeRight", &UIUnitLabelRes::ChangeRight)
        .Operation("ConfirmSelected", &UIUnitLabelRes::ConfirmSelected);
}

void UIUnitLabelRes::ConfirmSelected() {
    // Without an index, the label shows a size that is not in the list, or none yet, and there is
    // nothing to apply.
    if (currentResolution) Display::SetResolution(allResolutions[*currentResolution], Display::IsFullScreen());
}

Routine UIUnitLabelRes::ListResolutions() {
    co_await Wait(LIST_DELAY_SECONDS);
    allResolutions = Display::Resolutions();
    const auto entry = std::ranges::find(allResolutions, Display::CurrentResolution());
    // If the current size is not listed the index stays empty, and the first step goes through
    // NearestEntry.
    if (entry != allResolutions.end()) currentResolution = static_cast<int>(entry - allResolutions.begin());
    SetTxt(Display::CurrentResolution());
}

void UIUnitLabelRes::StepBy(int offset, std::string_view arrowName) {
    const int entry = currentResolution ? *currentResolution + offset : NearestEntry();
    // The ends do not wrap: a step left from entry 0 gives -1, and neither the label nor an arrow
    // changes. Until the list is loaded, NearestEntry gives 0, which this turns away as well.
    if (entry < 0 || entry >= std::ssize(allResolutions)) return;
    currentResolution = entry;
    SetTxt(allResolutions[entry]);

    // A click may come while an arrow is still lit, and its tint must not be taken for the resting colour.
    Unlight();
    if (const auto arrow = Require<UiImage>(arrowName)) lighting = Start(ShowSelected(arrow));
}

int UIUnitLabelRes::NearestEntry() const {
    const auto distance = [](Resolution entry) {
        return std::abs(AreaOf(entry) - AreaOf(Display::CurrentResolution()));
    };
    // At 1300x700, or 910000 pixels, 1280x720 is 11600 away and 1366x768 is 139088, so the first
    // is chosen. On a tie the earlier entry wins.
    return static_cast<int>(std::ranges::min_element(allResolutions, {}, distance) - allResolutions.begin());
}

void UIUnitLabelRes::SetTxt(Resolution resolution) {
    if (const auto label = Require<UiText>("Text")) {
        label->text = fmt::format("{}x{}", resolution.width, resolution.height);
    }
}

Routine UIUnitLabelRes::ShowSelected(Ref<UiImage> arrow) {
    // The colour must be saved before the tint goes on, since Unlight restores it from here.
    litArrow = {arrow, arrow->color};
    if (audioSource) {
        audioSource->volume = EffectVolume();
        audioSource->Play();
    }
    arrow->Object().SetLocalScale(Vec3(maxSizePress));
    arrow->color = colorPress;
    co_await Wait(showPressTime);
    Unlight();
}

void UIUnitLabelRes::Unlight() {
    // Stopped first, or the routine of an earlier step would wake up later and put out the arrow
    // of the next one.
    lighting.Stop();
    if (litArrow && litArrow->image) {
        // The scale is not saved as the colour is, so the arrows must rest at a scale of 1.
        litArrow->image->Object().SetLocalScale(Vec3(1));
        litArrow->image->color = litArrow->restingColor;
    }
    litArrow.reset();
}

void UIUnitSetRes::Describe(Type<UIUnitSetRes>& type) {
    type.Setting("labelResolution", &UIUnitSetRes::labelResolution)
        .Operation("CanChangeResolution", &UIUnitSetRes::CanChangeResolution)
        .Operation("StopChane", &UIUnitSetRes::StopChane);
}

State UIUnitSetRes::StIdle() {
    while (!isSelected || !labelResolution || labelResolution->isPress() || InputDirection() == 0) co_yield true;
    // Kept for StChange, which then steps the way the push began, whatever the input reads by that
    // time.
    msgInput = InputDirection();
    states.SetState(&UIUnitSetRes::StChange);
}

State UIUnitSetRes::StChange() {
    if (msgInput < 0) {
        labelResolution->ChangeLeft();
    } else {
        labelResolution->ChangeRight();
    }
    while (InputDirection() != 0) co_yield true;
    // Reached only when the push is back at 0, so holding a direction gives one step and no
    // repeat.
    states.SetState(&UIUnitSetRes::StIdle);
}

}  // namespace Varnel::Game
