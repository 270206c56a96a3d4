/*
 * Turns a condition tested every frame into a lasting on or off state, and applies a list of
 * actions when that state changes. A derived class tests the condition in SearchUnit and hands it
 * to Report, which switches on at once but leaves switching off to a timer routine. Both ways end
 * in SetSwitch, which updates the state, the sprites and the targets.
 */
#include "level/switches/fx_trigger_base.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/built_in.h"

namespace Varnel::Game {

namespace {

void EnableFirstScript(const SceneObject& target, bool isOn) {
    for (const Ref<Component>& component : target.GetAll<Component>()) {
        // Returns at the first component that isn't built in, so later scripts on the target are
        // left as they are.
        if (!IsBuiltIn(*component)) return component->SetEnabled(isOn);
    }
    Log::Error("{} has no script to switch", target.Path());
}

template <class Player>
void PlayOrStop(const SceneObject& target, bool isOn) {
    const Ref<Player> player = target.Require<Player>();
    if (!player) return;
    if (isOn) {
        player->Play();
    } else {
        player->Stop();
    }
}

}  // namespace

void FxTriggerBase::ActionObject::Describe(Type<ActionObject>& type) {
    type.Setting("component", &ActionObject::component)
        .Setting("action", &ActionObject::action)
        .Setting("target", &ActionObject::target)
        .Setting("turnAfterTime", &ActionObject::turnAfterTime);
}

void FxTriggerBase::ActionObject::Apply(bool isOn) const {
    // Tested when the action is applied, since the target may have gone during a delay.
    if (!target) return;
    switch (component) {
        case ComponentType::Script: return EnableFirstScript(*target, isOn);
        case ComponentType::SceneObject: return target->SetActive(isOn);
        case ComponentType::Animation: return PlayOrStop<Animation>(*target, isOn);
        case ComponentType::Audio: return PlayOrStop<AudioSource>(*target, isOn);
    }
}

void FxTriggerBase::Describe(Type<FxTriggerBase>& type) {
    type.Setting("isSwitcher", &FxTriggerBase::isSwitcher)
        .Setting("switchTime", &FxTriggerBase::switchTime)
        .Setting("actives", &FxTriggerBase::actives)
        .Readable("Switch", &FxTriggerBase::Switch)
        .Operation("SetSwitch", &FxTriggerBase::SetSwitch);
}

void FxTriggerBase::OnFirstFrame() {
    spriteOn = Find("on");
    spriteOff = Find("off");
    // SetSwitch refreshes the sprites only on a change, so the starting state has to be shown
    // here.
    SpritesView();
}

void FxTriggerBase::Report(bool conditionHolds) {
    isInside = conditionHolds;
    if (isInside) {
        // Repeated every frame while the condition holds; SetSwitch ignores a value that isn't
        // new.
        SetSwitch(true);
    } else if (isSwitcher && _switch && !offTimer) {
        // The handle test keeps a single countdown going, though the condition is reported as gone
        // on every frame.
        offTimer = Start(ActivateSwitcher());
    }
}

Routine FxTriggerBase::ActivateSwitcher() {
    float deadline = Time::Now() + switchTime;
    do {
        co_await Wait(UPDATE_WAIT_TIME);
        // Each check that finds the condition back moves the deadline on. With a `switchTime` of
        // 0.2 and a condition gone for good at 10.0, the switch goes off at the first check after
        // 10.2.
        if (isInside) deadline = Time::Now() + switchTime;
    } while (isInside || Time::Now() <= deadline);
    SetSwitch(false);
}

void FxTriggerBase::SetSwitch(bool value) {
    if (value == _switch) return;
    // Stored before the actions run, so a call that comes back here with the same value ends at
    // once.
    _switch = value;
    SpritesView();
    for (const ActionObject& active : actives) {
        // Switching on gives true for `turnOn` and false for `turnOff`; switching off gives the
        // reverse.
        const bool isOn = value == (active.action == ActionType::turnOn);
        if (value && active.turnAfterTime > 0) {
            Start(SwichDelay(active, isOn));
        } else {
            active.Apply(isOn);
        }
    }
}

// Holds its own copy of the action, so it needs nothing from the list after the wait.
Routine FxTriggerBase::SwichDelay(ActionObject active, bool isOn) {
    co_await Wait(active.turnAfterTime);
    active.Apply(isOn);
}

void FxTriggerBase::SpritesView() {
    if (spriteOn) spriteOn->SetActive(_switch);
    if (spriteOff) spriteOff->SetActive(!_switch);
}

VARNEL_REGISTER(FxTriggerBase);

}  // namespace Varnel::Game
