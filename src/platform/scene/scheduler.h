#pragma once

#include <array>
#include <cstdint>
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
    Routine::Wake NextWake() const { return routine.NextWake(); }
    /// Fetches what Advance reads first into the caches.
    void Prefetch() const {
        host.Prefetch();
        routine.Prefetch();
    }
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
    /// Passes the component's idleness on to its place among the frames.
    void UpdateIdle(Component& component);
    /// Whether the pass of frames under way has already gone by the component's place.
    bool HasPassedInFrames(const Component& component) const;

private:
    void RunPass(Component::Pass pass, void (Component::*hook)());
    void Join(Component& component);
    void Leave(Component& component, Component::Pass pass);
    void CloseGaps(Component::Pass pass);

    /// A routine with the wait it was last left at, so that a waiting one is passed over without reaching into it.
    struct Waiting {
        std::unique_ptr<RunningRoutine> routine;
        Routine::Wake wake;
        /// Known to be stopped or ended; it goes at the end of the round.
        bool isOver = false;
    };

    void Resume(size_t index);

    /// A place in a pass. Idleness is kept here too, so that an idle component is passed over without reaching into it.
    struct Slot {
        Component* component = nullptr;
        bool isIdle = false;
    };

    /// A component that leaves makes a gap, so that a pass under way is not disturbed. The gaps are closed once they
    /// are many, which keeps the order.
    std::array<std::vector<Slot>, Component::PASS_COUNT> passes;
    std::array<size_t, Component::PASS_COUNT> gapCounts{};
    static constexpr size_t NOT_RUNNING = SIZE_MAX;
    /// The place that the pass of frames has reached.
    size_t frameReached = NOT_RUNNING;
    std::vector<Ref<Component>> awaitingFirstFrame;
    /// Rounds between two searches through all routines for those that have been stopped.
    static constexpr int ROUNDS_PER_SWEEP = 60;

    /// In the order of their starting. One stopped while it waits is dropped when its wait is over, or at the next
    /// search through them all: once a second, or sooner if the list has doubled since the last.
    std::vector<Waiting> routines;
    /// The places of those that are due in the round under way.
    std::vector<size_t> due;
    size_t sweptSize = 0;
    int roundsUnswept = 0;
};

}  // namespace Varnel
