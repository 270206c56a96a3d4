#include "platform/scene/scheduler.h"

#include "platform/base/prefetch.h"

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
    auto started = std::make_unique<RunningRoutine>(host, std::move(routine));
    const RoutineHandle handle(started.get());
    routines.push_back({std::move(started)});
    Resume(routines.size() - 1);
    return handle;
}

void Scheduler::Resume(size_t index) {
    // The routine may start others, which moves the list, so its place is looked up again afterwards.
    RunningRoutine& running = *routines[index].routine;
    running.Advance();
    Waiting& waiting = routines[index];
    if (running.IsAlive()) {
        waiting.wake = running.NextWake();
    } else {
        waiting.isOver = true;
    }
}

void Scheduler::RunRoutines() {
    // Only a routine's own resumption changes its wait, so those due are known before the first runs. They lie
    // scattered in memory: each is fetched a few turns ahead, and what it reads first a turn or two later.
    const Clock& clock = Clock::Current();
    due.clear();
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        const Waiting& waiting = routines[i];
        if (!waiting.isOver && clock.FrameCount() >= waiting.wake.frame && clock.Now() >= waiting.wake.time) {
            due.push_back(i);
        }
    }
    constexpr size_t AHEAD = 2;
    for (size_t k = 0; k < due.size(); ++k) {
        if (k + 2 * AHEAD < due.size()) __builtin_prefetch(routines[due[k + 2 * AHEAD]].routine.get());
        if (k + AHEAD < due.size()) routines[due[k + AHEAD]].routine->Prefetch();
        Resume(due[k]);
    }
    const bool sweepsAll = routines.size() >= 2 * sweptSize || ++roundsUnswept >= ROUNDS_PER_SWEEP;
    if (sweepsAll) {
        for (Waiting& waiting : routines) waiting.isOver = waiting.isOver || !waiting.routine->IsAlive();
    }
    std::erase_if(routines, [](const Waiting& waiting) { return waiting.isOver; });
    if (sweepsAll) {
        sweptSize = routines.size();
        roundsUnswept = 0;
    }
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
    // A large crowd lies beyond the caches, so each component is fetched a few turns before its own.
    constexpr size_t AHEAD = 8;
    for (size_t i = 0, count = passes[pass].size(); i < count; ++i) {
        if (i + AHEAD < count) {
            const Slot ahead = passes[pass][i + AHEAD];
            if (ahead.component && !ahead.isIdle) FetchLines(ahead.component, Component::HOOK_READ_SIZE);
        }
        const Slot slot = passes[pass][i];
        if (!slot.component || slot.isIdle) continue;
        if (pass == Component::framePass) frameReached = i;
        Component* component = slot.component;
        Guarded(*component, [component, hook] { (component->*hook)(); });
        if (!component->wants[pass]) Leave(*component, pass);
    }
    if (pass == Component::framePass) frameReached = NOT_RUNNING;
}

bool Scheduler::HasPassedInFrames(const Component& component) const {
    const int slot = component.slots[Component::framePass];
    return frameReached != NOT_RUNNING && slot != Component::NO_SLOT && static_cast<size_t>(slot) < frameReached;
}

void Scheduler::UpdateIdle(Component& component) {
    const int slot = component.slots[Component::framePass];
    if (slot != Component::NO_SLOT) passes[Component::framePass][slot].isIdle = component.isIdle;
}

void Scheduler::Join(Component& component) {
    for (size_t pass = 0; pass < passes.size(); ++pass) {
        if (!component.wants[pass]) continue;
        component.slots[pass] = static_cast<int>(passes[pass].size());
        passes[pass].push_back({&component, pass == Component::framePass && component.isIdle});
    }
}

void Scheduler::Leave(Component& component, Component::Pass pass) {
    const int slot = std::exchange(component.slots[pass], Component::NO_SLOT);
    if (slot == Component::NO_SLOT) return;
    passes[pass][slot] = {};
    ++gapCounts[pass];
}

void Scheduler::CloseGaps(Component::Pass pass) {
    // Closing moves and renumbers all that follow the first gap, so it waits until a quarter are gaps.
    std::vector<Slot>& slots = passes[pass];
    if (gapCounts[pass] == 0 || gapCounts[pass] * 4 < slots.size()) return;
    gapCounts[pass] = 0;
    std::erase_if(slots, [](const Slot& slot) { return !slot.component; });
    int index = 0;
    for (const Slot& slot : slots) slot.component->slots[pass] = index++;
}

}  // namespace Varnel
