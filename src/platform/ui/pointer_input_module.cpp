#include <algorithm>
#include <utility>

#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_system.h"

namespace Varnel {

VARNEL_REGISTER(PointerInputModule);

namespace {

/// What a press at a screen point would work. Any other graphic that can be seen there is in the way.
Ref<Selectable> SelectableAt(Vec2 point) {
    for (const Ref<UiGraphic>& graphic : UiSystem::Current().GraphicsAt(point)) {
        const Ref<Selectable> owner = graphic->Object().GetInParents<Selectable>();
        if (owner) return owner->IsRunning() && owner->IsInteractable() ? owner : nullptr;
        if (graphic->color.a > 0) break;
    }
    return nullptr;
}

}  // namespace

void PointerInputModule::OnEnable() {
    // What is already down belongs to whatever came before.
    presses.clear();
    for (const Touch& touch : Input::Touches())
        presses.push_back({touch.finger, touch.position, Press::Phase::held, {}});
}

void PointerInputModule::Poll() {
    std::erase_if(presses, [](const Press& press) { return press.phase == Press::Phase::ended; });
    for (Press& press : presses) press.phase = Press::Phase::ended;
    for (const Touch& touch : Input::Touches()) {
        const auto known = std::ranges::find(presses, touch.finger, &Press::finger);
        if (known == presses.end()) {
            presses.push_back({touch.finger, touch.position, Press::Phase::began, {}});
        } else {
            known->position = touch.position;
            known->phase = Press::Phase::held;
        }
    }
}

InputModule::Priority PointerInputModule::ActivationPriority() const {
    // A click beats a key that is being held, and a key beats a mouse that is only nudged.
    const bool isPressing = std::ranges::any_of(
        presses, [](const Press& press) { return press.target || press.phase == Press::Phase::began; });
    return isPressing ? Priority::high : Priority::low;
}

bool PointerInputModule::WantsToActivate() { return Input::DidPointerMove() || ActivationPriority() == Priority::high; }

void PointerInputModule::Deactivate() {
    if (hovered) std::exchange(hovered, nullptr)->isHovered = false;
    for (Press& press : presses) {
        if (press.target) std::exchange(press.target, nullptr)->isHeld = false;
    }
}

void PointerInputModule::Process() {
    if (Input::DidPointerMove() && presses.empty()) Hover(SelectableAt(Input::MousePosition()));

    // By index, since a handler may switch this module off and on, which makes the list anew.
    for (size_t i = 0; i < presses.size() && IsRunning(); ++i) {
        Press& press = presses[i];
        if (press.phase == Press::Phase::began) {
            Begin(press);
        } else if (press.target && press.phase == Press::Phase::ended) {
            End(press);
        } else if (press.target && press.target->IsRunning() && press.target->IsInteractable()) {
            press.target->OnPointerDrag(press.position);
        }
    }
}

void PointerInputModule::Hover(Ref<Selectable> target) {
    if (const Ref<Selectable> left = std::exchange(hovered, target); left && left != target) {
        left->isHovered = false;
        if (!target && left->IsSelected()) Get<EventSystem>()->SetSelectionAside();
    }
    if (target && !TrySelect(*target)) target->isHovered = true;
}

void PointerInputModule::Begin(Press& press) {
    const Vec2 position = press.position;
    const Ref<Selectable> target = SelectableAt(position);
    // A second finger on the same control would click it twice.
    if (!target || target->isHeld) return;
    press.target = target;
    target->isHeld = true;
    TrySelect(*target);
    if (target) target->OnPointerDown(position);
}

void PointerInputModule::End(Press& press) {
    const Ref<Selectable> target = std::exchange(press.target, nullptr);
    target->isHeld = false;
    if (SelectableAt(press.position) == target) target->OnPointerClick();
}

bool PointerInputModule::TrySelect(Selectable& target) {
    // During play nothing is selected, and it has to stay so: the jump key submits the selection.
    const Ref<EventSystem> events = Get<EventSystem>();
    if (!target.IsNavigable() || !events->HasFocus()) return false;
    events->Select(&target.Object());
    return true;
}

}  // namespace Varnel
