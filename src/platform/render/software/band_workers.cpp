#include "platform/render/software/band_workers.h"

#include <SDL.h>
#include <pthread.h>

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>

#include "platform/base/log.h"

namespace Varnel {

namespace {

constexpr uint64_t BAND_BITS = 16;
constexpr uint64_t BAND_MASK = (uint64_t{1} << BAND_BITS) - 1;
constexpr uint64_t JOB_SHIFT = 2 * BAND_BITS;
/// More would only add threads that wait on the memory.
constexpr int MAX_THREADS = 64;
/// Each thread more costs some time of its own in waking, and in fetching what the others have in their caches,
/// which a smaller share of a picture does not win back: a 1280 x 720 picture is drawn by one thread, one of 3840 x
/// 2160 by thirteen.
constexpr int PIXELS_PER_THREAD = 1280 * 512;

uint64_t NextBand(uint64_t ticket) { return ticket & BAND_MASK; }
uint64_t BandCount(uint64_t ticket) { return ticket >> BAND_BITS & BAND_MASK; }

}  // namespace

BandWorkers::BandWorkers(int threads, int pixels) : pixelsPerThread(std::max(pixels, 0)) {
    threads = std::clamp(threads, 1, MAX_THREADS);
    // Room for all at once, since a worker that has started must not be dropped before it is told to stop.
    workers.reserve(threads - 1);
    for (int index = 1; index < threads; ++index) {
        auto worker = std::make_unique<Worker>();
        try {
            worker->thread = std::jthread([this, &called = *worker, index] { Serve(called, index); });
        } catch (const std::system_error& error) {
            // Where the system allows no more threads, pictures are drawn by those that started.
            Log::Warning("Only {} of {} threads could be started to draw: {}", Threads(), threads, error.what());
            return;
        }
        workers.push_back(std::move(worker));
    }
}

BandWorkers::~BandWorkers() {
    isStopping = true;
    for (const auto& worker : workers) {
        worker->call.fetch_add(1);
        worker->call.notify_one();
    }
    // Joined here, while what they read is still whole.
    workers.clear();
}

BandWorkers& BandWorkers::Shared() {
    static BandWorkers shared = [] {
        if (const char* wish = SDL_getenv("VARNEL_RENDER_THREADS")) {
            const std::string_view text(wish);
            int threads = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), threads);
            if (error == std::errc() && end == text.data() + text.size() && threads >= 1 && threads <= MAX_THREADS)
                return BandWorkers(threads);
            Log::Warning("VARNEL_RENDER_THREADS=\"{}\" is no number of threads from 1 to {}; it is ignored", text,
                         MAX_THREADS);
        }
        return BandWorkers(static_cast<int>(std::thread::hardware_concurrency()) - 1, PIXELS_PER_THREAD);
    }();
    return shared;
}

int BandWorkers::ThreadsFor(int pixels) const {
    if (pixelsPerThread == 0) return Threads();
    return std::clamp((pixels + pixelsPerThread / 2) / pixelsPerThread, 1, Threads());
}

void BandWorkers::Run(int bands, int threads, const std::function<void(int, int)>& paint) {
    bands = std::clamp(bands, 0, static_cast<int>(BAND_MASK));
    threads = std::clamp(std::min(threads, bands), 1, Threads());
    if (threads == 1) {
        for (int band = 0; band < bands; ++band) paint(band, 0);
        return;
    }
    job = &paint;
    bandsDone.store(0, std::memory_order_relaxed);
    const uint64_t nextJob = (ticket.load(std::memory_order_relaxed) >> JOB_SHIFT) + 1;
    ticket.store(nextJob << JOB_SHIFT | static_cast<uint64_t>(bands) << BAND_BITS, std::memory_order_release);
    for (int index = 1; index < threads; ++index) {
        Worker& worker = *workers[index - 1];
        worker.call.fetch_add(1, std::memory_order_release);
        worker.call.notify_one();
    }
    TakeBands(0);
    for (int done = bandsDone.load(std::memory_order_acquire); done < bands;
         done = bandsDone.load(std::memory_order_acquire)) {
        bandsDone.wait(done, std::memory_order_acquire);
    }
}

void BandWorkers::Serve(Worker& worker, int thread) {
    // So that a profile tells them from the game's thread.
    pthread_setname_np(pthread_self(), "varnel-paint");
    for (uint64_t seen = 0;;) {
        worker.call.wait(seen, std::memory_order_acquire);
        seen = worker.call.load(std::memory_order_acquire);
        if (isStopping.load(std::memory_order_acquire)) return;
        TakeBands(thread);
    }
}

void BandWorkers::TakeBands(int thread) {
    uint64_t held = ticket.load(std::memory_order_acquire);
    while (NextBand(held) < BandCount(held)) {
        if (!ticket.compare_exchange_weak(held, held + 1, std::memory_order_acq_rel, std::memory_order_acquire))
            continue;
        // The job cannot change before this band is counted as done.
        (*job)(static_cast<int>(NextBand(held)), thread);
        const int count = static_cast<int>(BandCount(held));
        if (bandsDone.fetch_add(1, std::memory_order_acq_rel) + 1 == count) bandsDone.notify_one();
        held = ticket.load(std::memory_order_acquire);
    }
}

}  // namespace Varnel
