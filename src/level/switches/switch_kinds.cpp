/*
 * Supplies the conditions for the concrete switches. Each SearchUnit makes one test and passes the
 * outcome to Report in the base class, which looks after the state, the delays and the actions.
 * Two kinds query physics in the box of AreaSwitch, and two check whether their targets are gone.
 */
#include "level/switches/switch_kinds.h"

#include <algorithm>

#include "player/guy/guy.h"

namespace Varnel::Game {

namespace {

// Looks at the object's own flag, so one hidden only through its parent isn't gone.
bool IsGone(const Ref<SceneObject>& target) { return !target || !target->IsActiveSelf(); }

bool PressesUp(const Ref<Collider>& player) {
    const Ref<Guy> guy = player->Object().Get<Guy>();
    return guy && guy->IsControlUp();
}

}  // namespace

void AreaSwitch::Describe(Type<AreaSwitch>& type) {
    type.Base<FxTriggerBase>().Setting("areaStart", &AreaSwitch::areaStart).Setting("areaEnd", &AreaSwitch::areaEnd);
}

void AreaSwitch::OnOutline(Outline& outline) const { Box().Draw(outline, Position(), Colors::GREEN.WithAlpha(0.5f)); }

void FxTriggerAction::Describe(Type<FxTriggerAction>& type) {
    type.Base<AreaSwitch>().Setting("layers", &FxTriggerAction::layers);
}

void FxTriggerGuy::Describe(Type<FxTriggerGuy>& type) {
    type.Base<AreaSwitch>().Setting("activeWhenPressUp", &FxTriggerGuy::activeWhenPressUp);
}

void FxTriggerGuy::SearchUnit() {
    const auto players = Box().OverlapAll(Position(), LayersManager::LAYER_MASK_PLAYER);
    if (players.empty()) {
        Report(false);
    } else if (!activeWhenPressUp || std::ranges::any_of(players, PressesUp)) {
        // Players who are inside without pressing up cause no report, so the last one stands: one
        // press turns the switch on, and false is reported only when the box is empty.
        Report(true);
    }
}

void FxTriggerTarget::Describe(Type<FxTriggerTarget>& type) {
    type.Base<FxTriggerBase>().Setting("target", &FxTriggerTarget::target);
}

void FxTriggerTarget::SearchUnit() { Report(IsGone(target)); }

void TriggerTargets::Describe(Type<TriggerTargets>& type) {
    type.Base<FxTriggerBase>().Setting("targets", &TriggerTargets::targets);
}

// An empty list satisfies this test, so a switch without targets turns on.
void TriggerTargets::SearchUnit() { Report(std::ranges::all_of(targets, IsGone)); }

VARNEL_REGISTER(FxTriggerAction);
VARNEL_REGISTER(FxTriggerGuy);
VARNEL_REGISTER(FxTriggerTarget);
VARNEL_REGISTER(TriggerTargets);

}  // namespace Varnel::Game
