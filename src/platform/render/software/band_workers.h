#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

namespace Varnel {

/// Threads that share out the bands of a picture. They are started once and sleep between pictures; the thread that
/// asks for the work takes bands too, so one thread in all means none is started.
class BandWorkers {
public:
    /// Threads in all, the caller's included. A picture gets one thread for each `workPerThread` of the work that it
    /// holds, or all of them where that is 0.
    explicit BandWorkers(int threads, double workPerThread = 0);
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;
    ~BandWorkers();

    /// One for each core that the process may use but one, which is kept for the rest of the game, with as many for
    /// a picture as its work is worth; or as many as VARNEL_RENDER_THREADS says, all of them for every picture.
    /// Started at the first call.
    static BandWorkers& Shared();
    /// The cores that this thread may run on, and that the quota of its control groups leaves it, at least one.
    static int UsableCores();
    /// The cores that a quota in the form of a control group's "cpu.max" allows, or `cores` where it sets none.
    static int CoresWithin(std::string_view quota, int cores);

    int Threads() const { return static_cast<int>(workers.size()) + 1; }
    /// For a picture that holds this much work, in the units of `Strokes::WorkOf`.
    int ThreadsFor(double work) const;
    /// Calls `paint` for each band from 0 to `bands` - 1 on up to `threads` threads, with the index of the thread
    /// that paints it (0 is the caller's), and returns once all are painted. Not re-entrant.
    void Run(int bands, int threads, const std::function<void(int band, int thread)>& paint);

private:
    struct Worker {
        /// Raised to call the worker in.
        alignas(64) std::atomic<uint64_t> call{0};
        std::jthread thread;
    };

    void Serve(Worker& worker, int thread);
    /// Paints bands of the job in hand until none is left.
    void TakeBands(int thread);

    std::vector<std::unique_ptr<Worker>> workers;
    double workPerThread;
    /// The job (high half), its number of bands and the next band to hand out, in one word, so that a thread that
    /// comes late can never take a band of a job that it did not see.
    std::atomic<uint64_t> ticket{0};
    alignas(64) std::atomic<int> bandsDone{0};
    std::atomic<bool> isStopping{false};
    const std::function<void(int, int)>* job = nullptr;
};

}  // namespace Varnel
