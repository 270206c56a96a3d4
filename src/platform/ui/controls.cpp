/*
 * Turns submits, moves and drags into value changes and shows each value on the linked objects.
 * Slider input becomes a share of the track, is rounded to a step and ends in SetValue, which
 * clamps, stores and shows it before raising the event. Toggles take the same way through SetOn.
 * The WithoutNotify methods store and show, but raise nothing.
 */
#include <algorithm>
#include <cmath>

#include "platform/ui/layout.h"
#include "platform/ui/selectable.h"

namespace Varnel {

VARNEL_REGISTER(Button);
VARNEL_REGISTER(Toggle);
VARNEL_REGISTER(Slider);

namespace {

/// How far beyond its ends a slider's track can be grabbed, as a share of its length.
constexpr float GRAB_MARGIN = 0.1f;
constexpr float MOST_STEPS = 100;

}  // namespace

void Button::Describe(Type<Button>& type) { type.Base<Selectable>().Setting("onClick", &Button::onClick); }

bool Button::OnSubmit() {
    if (!IsInteractable()) return false;
    Flash();
    onClick.Raise(*this);
    return true;
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>()
        .Setting("isOn", &Toggle::isOn)
        .Setting("mark", &Toggle::mark)
        .Setting("offMark", &Toggle::offMark)
        .Setting("onValueChanged", &Toggle::onValueChanged)
        .Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
    if (value == isOn) return;
    SetOnWithoutNotify(value);
    onValueChanged.Raise(*this, value);
}

void Toggle::SetOnWithoutNotify(bool value) {
    isOn = value;
    Show();
}

bool Toggle::OnSubmit() {
    if (!IsInteractable()) return false;
    Flash();
    SetOn(!isOn);
    return true;
}

void Toggle::Show() {
    if (mark) mark->SetActive(isOn);
    if (offMark) offMark->SetActive(!isOn);
}

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>()
        .Setting("value", &Slider::value)
        .Setting("min", &Slider::min)
        .Setting("max", &Slider::max)
        .Setting("step", &Slider::step)
        .Setting("fill", &Slider::fill)
        .Setting("handle", &Slider::handle)
        .Setting("onValueChanged", &Slider::onValueChanged)
        .Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
    newValue = Clamp(newValue, min, max);
    // Compared after clamping: in a range of 0 to 1, a slider at 1 that is asked for 1.4 raises no
    // event.
    if (newValue == value) return;
    SetValueWithoutNotify(newValue);
    onValueChanged.Raise(*this, newValue);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamp(newValue, min, max);
    Show();
}

bool Slider::OnMove(MoveDirection direction) {
    if (direction != MoveDirection::left && direction != MoveDirection::right) return Selectable::OnMove(direction);
    // With a range of 0 to 10 and a step of 2 there are 5 steps, so a move right from 4 goes from
    // share 0.4 to 0.6, which is 6. The move counts as used even at the ends or when locked, so it
    // does not leave the slider.
    if (IsInteractable()) SetNearestStep(Share() + (direction == MoveDirection::left ? -1 : 1) / StepCount());
    return true;
}

void Slider::OnPointerDown(Vec2 point) {
    // A press on the caption of a slider's row only selects it.
    const float share = ShareAt(point);
    // Decided once per press: a drag that started within the margin may wander further out, where
    // SetValue clamps it.
    isDragged = share >= -GRAB_MARGIN && share <= 1 + GRAB_MARGIN;
    OnPointerDrag(point);
}

void Slider::OnPointerDrag(Vec2 point) {
    if (isDragged) SetNearestStep(ShareAt(point));
}

void Slider::Show() {
    if (fill) fill->anchor.max.x = Share();
    if (handle) handle->anchor.min.x = handle->anchor.max.x = Share();
}

// An empty range would divide by zero.
float Slider::Share() const { return max > min ? Clamp01((value - min) / (max - min)) : 0; }

float Slider::ShareAt(Vec2 screenPoint) const {
    // The anchors that Show sets are shares of the parent, so the parent is the track.
    const Ref<UiRect> part = handle ? handle : fill;
    const Placement track = Placement::Of(part ? *part->Object().Parent() : Object());
    return track.area.width > 0 ? (track.ToLocal(screenPoint).x - track.area.x) / track.area.width : Share();
}

// A range of 10 with a step of 3 gives 3 equal steps of a third each. At least one step remains,
// since callers divide by this.
float Slider::StepCount() const { return step > 0 ? std::max(std::round((max - min) / step), 1.0f) : MOST_STEPS; }

void Slider::SetNearestStep(float share) {
    // Counting steps, rather than adding them up, gives 0.7 and not 0.70000005.
    SetValue(min + (max - min) * std::round(share * StepCount()) / StepCount());
}

}  // namespace Varnel
