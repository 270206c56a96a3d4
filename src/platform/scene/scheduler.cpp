#include "platform/scene/scheduler.h"

namespace Varnel {

RunningRoutine::RunningRoutine(Component& owner, Routine started)
    : host(&owner), epoch(owner.routineEpoch), routine(std::move(started)) {}

void RunningRoutine::Advance() {
    if (!IsAlive()) return;
    bool goesOn = false;
    Guarded(*host, [&] { goesOn = routine.Advance(); });
    if (!goesOn) Stop();
}

RoutineHandle::operator bool() const { return routine && routine->IsAlive(); }

void RoutineHandle::Stop() const {
    if (routine) routine->Stop();
}

RoutineHandle Scheduler::Start(Component& host, Routine routine) {
    RunningRoutine& started = *routines.emplace_back(std::make_unique<RunningRoutine>(host, std::move(routine)));
    started.Advance();
    return RoutineHandle(&started);
}

void Scheduler::RunRoutines() {
    for (size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->Advance();
    std::erase_if(routines, [](const auto& routine) { return !routine->IsAlive(); });
}

void Scheduler::Add(Component& component) {
    if (component.hasStarted) {
        Join(component);
    } else {
        awaitingFirstFrame.emplace_back(&component);
    }
}

void Scheduler::Remove(Component& component) {
    for (const auto pass : {Component::stepPass, Component::framePass, Component::afterFramePass}) {
        Leave(component, pass);
    }
}

void Scheduler::RunFirstFrames() {
    // A first frame may enable further components, which then get theirs in this same round.
    for (size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
        Component* component = awaitingFirstFrame[i];
        if (!component || !component->isRunning || component->hasStarted) continue;
        component->hasStarted = true;
        Join(*component);
        Guarded(*component, [component] { component->OnFirstFrame(); });
    }
    awaitingFirstFrame.clear();
}

void Scheduler::RunPass(Component::Pass pass, void (Component::*hook)()) {
    RunFirstFrames();
    CloseGaps(pass);
    for (size_t i = 0, count = passes[pass].size(); i < count; ++i) {
        Component* component = passes[pass][i];
        if (!component) continue;
        Guarded(*component, [component, hook] { (component->*hook)(); });
        if (!component->wants[pass]) Leave(*component, pass);
    }
}

void Scheduler::Join(Component& component) {
    for (size_t pass = 0; pass < passes.size(); ++pass) {
        if (!component.wants[pass]) continue;
        component.slots[pass] = static_cast<int>(passes[pass].size());
        passes[pass].push_back(&component);
    }
}

void Scheduler::Leave(Component& component, Component::Pass pass) {
    const int slot = std::exchange(component.slots[pass], Component::NO_SLOT);
    if (slot != Component::NO_SLOT) passes[pass][slot] = nullptr;
}

void Scheduler::CloseGaps(Component::Pass pass) {
    if (std::erase(passes[pass], nullptr) == 0) return;
    int slot = 0;
    for (Component* component : passes[pass]) component->slots[pass] = slot++;
}

}  // namespace Varnel
