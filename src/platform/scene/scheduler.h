#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/base/service.h"
#include "platform/scene/component.h"

namespace Varnel {

/// A routine together with the component that it lives and dies with.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Component& owner, Routine started);

    bool IsAlive() const { return !IsDestroyed() && host && host->routineEpoch == epoch; }
    void Advance();
    /// The routine's frame stays until the scheduler sweeps it, so a routine may stop itself.
    void Stop() { Expire(); }

private:
    Ref<Component> host;
    uint32_t epoch;
    Routine routine;
};

/// Calls the running components, in the order of their enabling, and resumes their routines.
/// Whatever joins during a pass is first called in the next.
class Scheduler : public Service<Scheduler> {
public:
    void RunSteps() { RunPass(Component::stepPass, &Component::OnStep); }
    void RunFrames() { RunPass(Component::framePass, &Component::OnFrame); }
    void RunRoutines();
    void RunAfterFrames() { RunPass(Component::afterFramePass, &Component::OnAfterFrame); }
    void RunFirstFrames();

    void Add(Component& component);
    void Remove(Component& component);
    RoutineHandle Start(Component& host, Routine routine);

private:
    void RunPass(Component::Pass pass, void (Component::*hook)());
    void Join(Component& component);
    void Leave(Component& component, Component::Pass pass);
    void CloseGaps(Component::Pass pass);

    /// A component that leaves makes a gap, so that a pass under way is not disturbed.
    std::array<std::vector<Component*>, Component::PASS_COUNT> passes;
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace Varnel
