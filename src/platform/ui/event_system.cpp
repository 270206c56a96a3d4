/*
 * Keeps the selection, picks the input module that works the interface in each frame, and passes
 * moves, submits and cancels to the selected control. ProcessFrame lets ChooseModule poll the
 * modules, changes over with SwitchTo if needed and then runs the chosen one. Changes of selection
 * reach the controls through AnnounceSelection, which holds back until a switch of modules is
 * complete. UiFocus steers the same selection by being enabled and disabled.
 */
#include "platform/ui/event_system.h"

#include <cmath>
#include <utility>

#include "platform/base/time.h"
#include "platform/input/input_system.h"
#include "platform/ui/ui_system.h"

namespace Varnel {

VARNEL_REGISTER(EventSystem);
VARNEL_REGISTER(UiFocus);

MoveDirection DirectionOf(Vec2 move, float deadZone) {
    // The test for zero matters with a dead zone of 0, where a resting stick would otherwise count
    // as down.
    if (move == Vec2(0) || Length(move) < deadZone) return MoveDirection::none;
    if (std::abs(move.x) > std::abs(move.y)) return move.x > 0 ? MoveDirection::right : MoveDirection::left;
    return move.y > 0 ? MoveDirection::up : MoveDirection::down;
}

void EventSystem::Describe(Type<EventSystem>& type) {
    type.Setting("firstSelected", &EventSystem::firstSelected)
        .Readable("selected", [](const EventSystem& events) { return events.selected ? events.selected->Name() : ""; })
        .Operation("Select", &EventSystem::Select)
        .Operation("ClearSelection", &EventSystem::ClearSelection);
}

Ref<EventSystem> EventSystem::Current() {
    const auto& running = UiSystem::Current().eventSystems;
    // With several running, the one enabled first serves until it is disabled.
    return running.empty() ? nullptr : running.front();
}

std::vector<Ref<SceneObject>> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<Ref<SceneObject>> hits;
    for (const Ref<UiGraphic>& graphic : UiSystem::Current().GraphicsAt(screenPoint))
        hits.push_back(&graphic->Object());
    return hits;
}

// Enabled again in frame 50, it ignores that frame, and frame 51 too if input is pending. The
// first enabling sets no such limit, because hasBegun is still false.
void EventSystem::OnEnable() {
    UiSystem::Current().eventSystems.push_back(this);
    // Whatever press switched it on came before: in this frame, or fed already for the next.
    if (hasBegun) deafUntilFrame = Clock::Current().FrameCount() + (InputSystem::Current().HasPending() ? 1 : 0);
}

void EventSystem::OnDisable() { std::erase(UiSystem::Current().eventSystems, this); }

void EventSystem::Select(Ref<SceneObject> target) {
    selected = target;
    // A new choice, or a deliberate clearing, must not be undone by the next key.
    setAside = nullptr;
    AnnounceSelection();
}

void EventSystem::SetSelectionAside() {
    // Without the check, a second call would overwrite the object set aside with none.
    if (selected) setAside = std::exchange(selected, nullptr);
    AnnounceSelection();
}

void EventSystem::AnnounceSelection() {
    // A switch of modules shuffles the selection; only its outcome is worth an event, and so a sound.
    if (isSwitching) return;
    // `announced` is emptied before the call, so that a handler may select again. If A is left for
    // B and A's handler selects C, the nested call announces C, and the check below then ends this
    // one without telling B.
    if (announced && &announced->Object() != selected) std::exchange(announced, nullptr)->SetSelected(false);
    // Whoever heard of that may have selected something else meanwhile.
    if (announced || !selected) return;
    // An object without a Selectable can be selected, but nobody is told.
    announced = selected->Get<Selectable>();
    if (announced) announced->SetSelected(true);
}

Ref<Selectable> EventSystem::Receiver() const {
    const Ref<Selectable> receiver = selected ? selected->Get<Selectable>() : nullptr;
    return receiver && receiver->IsRunning() ? receiver : nullptr;
}

bool EventSystem::SendMove(MoveDirection direction) {
    if (!selected || direction == MoveDirection::none) return false;
    if (const Ref<Selectable> receiver = Receiver()) return receiver->OnMove(direction);

    // The player must be able to move on from something that has been hidden.
    const Ref<Selectable> hidden = selected->Get<Selectable>();
    // The qualified call skips overrides: a hidden slider passes left and right on to its
    // neighbours instead of changing its value.
    return hidden && hidden->Selectable::OnMove(direction);
}

bool EventSystem::SendSubmit() {
    const Ref<Selectable> receiver = Receiver();
    return receiver && receiver->OnSubmit();
}

bool EventSystem::SendCancel() {
    const Ref<Selectable> receiver = Receiver();
    return receiver && receiver->OnCancel();
}

bool EventSystem::SendUpdate() {
    const Ref<Selectable> receiver = Receiver();
    return receiver && receiver->OnUpdateSelected();
}

void EventSystem::ProcessFrame() {
    // Only the first frame applies firstSelected, and only if nothing has been selected before it.
    if (!std::exchange(hasBegun, true) && !selected) Select(firstSelected);
    // Comes before the check for deafness, so that modules are polled in deaf frames too. A press
    // that began in one is then merely held in the next, and not taken for a new one.
    const Ref<InputModule> module = ChooseModule();
    // The press that switched the object back on has done its work; any later one is heard.
    if ((deafUntilFrame && Clock::Current().FrameCount() <= *deafUntilFrame) || !module) return;

    // Silences AnnounceSelection during the switch and the module's first Process. If the switch
    // restores A and the same key moves on to B, only B is announced.
    isSwitching = module != activeModule;
    Guarded(*module, [&] {
        if (isSwitching) SwitchTo(*module);
        module->Process();
    });
    if (std::exchange(isSwitching, false)) AnnounceSelection();
}

Ref<InputModule> EventSystem::ChooseModule() const {
    Ref<InputModule> chosen;
    for (const Ref<InputModule>& module : Object().GetAll<InputModule>()) {
        if (!module || !module->IsRunning()) continue;
        Guarded(*module, [&] {
            module->Poll();
            if (!module->IsSupported() || !module->WantsToActivate()) return;
            // On equal priority the earlier module stays chosen.
            if (!chosen || module->ActivationPriority() > chosen->ActivationPriority()) chosen = module;
        });
    }
    if (chosen) return chosen;
    // When no module asks for the frame, the active one carries on as long as it runs.
    return activeModule && activeModule->IsRunning() ? activeModule : nullptr;
}

void EventSystem::SwitchTo(InputModule& module) {
    // Read before Deactivate, which may clear both the selection and what was set aside.
    const Ref<SceneObject> last = selected ? selected : setAside;
    if (const Ref<InputModule> previous = std::exchange(activeModule, &module)) previous->Deactivate();
    // Done before Activate, so that the module finds the selection in place. A pointer gets it set
    // aside, which keeps HasFocus true with nothing selected.
    if (!selected) (module.IsPointer() ? setAside : selected) = last;
    module.Activate();
}

void UiFocus::Describe(Type<UiFocus>& type) {
    type.Setting("target", &UiFocus::target)
        .Operation("Select", &UiFocus::Select)
        .Operation("ClearSelection", &UiFocus::ClearSelection);
}

void UiFocus::OnEnable() {
    if (target) Select(target);
}

// In a scene that is just loading, the event system may come later than this.
void UiFocus::OnFirstFrame() { OnEnable(); }

void UiFocus::OnDisable() {
    if (target) ClearSelection();
}

void UiFocus::Select(Ref<SceneObject> chosen) {
    // Without a running event system this does nothing, which is why OnFirstFrame tries the target
    // again.
    if (const Ref<EventSystem> events = EventSystem::Current()) events->Select(chosen);
}

}  // namespace Varnel
