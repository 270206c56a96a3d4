/*
 * Takes a component through its life: Create once its object is active, UpdateRunning whenever a
 * flag changes, and End. The flags are set before the hooks run, so a hook that calls back in
 * meets the new state. Hooks run guarded, so an exception from one is logged and the change goes
 * on.
 */
#include "platform/scene/component.h"

#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace Varnel {

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    UpdateRunning();
}

void Component::SetIdle(bool idle) {
    // The scheduler hears of real changes alone.
    if (std::exchange(isIdle, idle) != idle) Scheduler::Current().UpdateIdle(*this);
}

void Component::ListNeeds(Needs& needs) const {
    // The cast to void gives the address of the complete object, whatever class this pointer has.
    Description().ListNeeds(dynamic_cast<const void*>(this), Object(), needs);
}

void Component::Destroy() { World::Current().DestroyLater(*this); }

RoutineHandle Component::Start(Routine routine) {
    if (isEnding || !owner->IsActive()) return {};
    return Scheduler::Current().Start(*this, std::move(routine));
}

Bound<OperationInfo> Component::FindOperation(std::string_view name) {
    return description->FindOperation(dynamic_cast<void*>(this), name);
}

Bound<ReadableInfo> Component::FindReadable(std::string_view name) {
    return description->FindReadable(dynamic_cast<void*>(this), name);
}

void Component::Create() {
    // An inactive object leaves isCreated unset, so a later call can still create the component.
    if (isCreated || isEnding || !owner->IsActive()) return;
    isCreated = true;
    Guarded(*this, [this] { OnCreate(); });
}

void Component::UpdateRunning() {
    const bool shouldRun = isCreated && isEnabled && !isEnding && owner->IsActive();
    if (shouldRun == isRunning) return;
    isRunning = shouldRun;
    if (isRunning) {
        // The scheduler is told before the hook runs, here and on removal.
        Scheduler::Current().Add(*this);
        Guarded(*this, [this] { OnEnable(); });
    } else {
        Scheduler::Current().Remove(*this);
        Guarded(*this, [this] { OnDisable(); });
    }
}

void Component::End() {
    // A second call does nothing. With isEnding set, UpdateRunning turns a running component off,
    // so OnDisable comes before OnDestroy.
    if (std::exchange(isEnding, true)) return;
    UpdateRunning();
    if (isCreated) Guarded(*this, [this] { OnDestroy(); });
    Expire();
}

void ReportError(const Component& component, const std::exception& error) {
    Log::Error("{} on \"{}\": {}", NameOfType(typeid(component)), component.Object().Path(), error.what());
}

}  // namespace Varnel
