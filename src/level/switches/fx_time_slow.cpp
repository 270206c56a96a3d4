/*
 * Changes the global time scale through three states stepped once a frame: StInit eases down,
 * StSlow holds and StEnd eases back. Running effects share the `running` list, and SetPace lets
 * only its last entry write the scale. Each effect also carries the scale from before the slow
 * motion, so whichever leaves last can restore it.
 */
#include "level/switches/fx_time_slow.h"

namespace Varnel::Game {

void FxTimeSlow::Describe(Type<FxTimeSlow>& type) {
    type.Setting("timeOfSlow", &FxTimeSlow::timeOfSlow)
        .Setting("slowValue", &FxTimeSlow::slowValue)
        .Setting("lerpScale", &FxTimeSlow::lerpScale)
        .Readable("state", &FxTimeSlow::states);
}

Ref<SceneObject> FxTimeSlow::instance() { return running.empty() ? nullptr : &running.back()->Object(); }

void FxTimeSlow::OnEnable() {
    // An overlapping effect inherits the saved scale. If the first has slowed 1 to 0.5, reading
    // the clock here would save 0.5 and leave the game slow afterwards.
    backupTimeScale = running.empty() ? Time::Scale() : running.back()->backupTimeScale;
    running.push_back(this);
    states.Restart(&FxTimeSlow::StInit);
}

void FxTimeSlow::OnDisable() {
    std::erase_if(running, [this](const Ref<FxTimeSlow>& effect) { return !effect || effect == this; });
    if (running.empty()) Time::SetScale(backupTimeScale);
}

State FxTimeSlow::StInit() {
    const float foundScale = Time::Scale();
    for (float progress = 0; Ease(foundScale, slowValue, progress);) co_yield true;
    states.SetState(&FxTimeSlow::StSlow);
}

State FxTimeSlow::StSlow() {
    // Unscaled time is needed: at a scale of 0.5, one scaled second would last two real ones.
    const float deadline = Time::UnscaledNow() + timeOfSlow;
    while (Time::UnscaledNow() < deadline) {
        SetPace(slowValue);
        co_yield true;
    }
    states.SetState(&FxTimeSlow::StEnd);
}

State FxTimeSlow::StEnd() {
    for (float progress = 0; Ease(slowValue, backupTimeScale, progress);) co_yield true;
    Object().SetActive(false);
    while (true) co_yield true;
}

bool FxTimeSlow::Ease(float from, float to, float& progress) const {
    SetPace(Lerp(from, to, progress));
    progress += Time::UnscaledDelta() * lerpScale;
    if (progress <= 1) return true;
    // Progress overshoots 1, so the target is set exactly. At a `lerpScale` of 0.65 this comes
    // after about 1.5 seconds.
    SetPace(to);
    return false;
}

void FxTimeSlow::SetPace(float scale) const {
    // Needs a list that is not empty, which holds between OnEnable and OnDisable.
    if (running.back() == this) Time::SetScale(scale);
}

VARNEL_REGISTER(FxTimeSlow);

}  // namespace Varnel::Game
