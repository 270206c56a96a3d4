#include "platform/render/software/band_workers.h"

#include <SDL.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace Varnel {

namespace {

constexpr uint64_t BAND_BITS = 16;
constexpr uint64_t BAND_MASK = (uint64_t{1} << BAND_BITS) - 1;
constexpr uint64_t JOB_SHIFT = 2 * BAND_BITS;
/// More would only add threads that wait on the memory.
constexpr int MAX_THREADS = 64;
/// Each thread more costs some time of its own in waking, and in fetching what the others have in their caches,
/// which a small share of a picture does not win back. In pixels blended, a few milliseconds' work: a game's picture
/// at 1280 x 720 is drawn by one thread, one as big at 3840 x 2160 by about ten, and one that is mostly scaled or
/// turned, as in a boss's fall, by several at any size.
constexpr double WORK_PER_THREAD = 2.5e6;

/// The number that is the whole of the text, or none.
std::optional<long long> WholeNumber(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Empty where there is no such file.
std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::string line;
    std::getline(stream, line);
    return line;
}

uint64_t NextBand(uint64_t ticket) { return ticket & BAND_MASK; }
uint64_t BandCount(uint64_t ticket) { return ticket >> BAND_BITS & BAND_MASK; }

}  // namespace

BandWorkers::BandWorkers(int threads, double work) : workPerThread(std::max(work, 0.0)) {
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
            const std::optional<long long> threads = WholeNumber(wish);
            if (threads && *threads >= 1 && *threads <= MAX_THREADS) return BandWorkers(static_cast<int>(*threads));
            Log::Warning("VARNEL_RENDER_THREADS=\"{}\" is no number of threads from 1 to {}; it is ignored", wish,
                         MAX_THREADS);
        }
        return BandWorkers(UsableCores() - 1, WORK_PER_THREAD);
    }();
    return shared;
}

int BandWorkers::UsableCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    int cores = sched_getaffinity(0, sizeof allowed, &allowed) == 0
                    ? CPU_COUNT(&allowed)
                    : static_cast<int>(std::thread::hardware_concurrency());
    // The quota of the process's own group, and of each group above it, binds: "0::/path" names it in the unified
    // hierarchy, "N:cpu,cpuacct:/path" in the older one.
    std::ifstream groups("/proc/self/cgroup");
    for (std::string line; std::getline(groups, line);) {
        const size_t first = line.find(':');
        const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos || line.compare(second + 1, 1, "/") != 0) continue;
        const std::string_view controllers = std::string_view(line).substr(first + 1, second - first - 1);
        const bool isUnified = controllers.empty();
        if (!isUnified && std::ranges::count(Split(controllers, ","), "cpu") == 0) continue;
        const auto bind = [&cores, isUnified](const std::filesystem::path& folder) {
            std::string quota = FirstLine(folder / (isUnified ? "cpu.max" : "cpu.cfs_quota_us"));
            if (!isUnified) quota += " " + FirstLine(folder / "cpu.cfs_period_us");
            cores = CoresWithin(quota, cores);
        };
        std::filesystem::path group = isUnified ? "/sys/fs/cgroup" : "/sys/fs/cgroup/cpu";
        bind(group);
        for (const std::filesystem::path& part : std::filesystem::path(line.substr(second + 2))) bind(group /= part);
    }
    return std::max(cores, 1);
}

int BandWorkers::CoresWithin(std::string_view quota, int cores) {
    // "max 100000" sets no limit; "150000 100000" allows one and a half cores' time, which takes two of them.
    const size_t blank = quota.find(' ');
    if (blank == std::string_view::npos) return cores;
    const auto number = [](std::string_view text) { return std::max(WholeNumber(text).value_or(0), 0LL); };
    const long long time = number(quota.substr(0, blank));
    const long long period = number(quota.substr(blank + 1));
    if (time == 0 || period == 0) return cores;
    return static_cast<int>(std::clamp<long long>(time / period + (time % period != 0), 1, std::max(cores, 1)));
}

int BandWorkers::ThreadsFor(double work) const {
    if (workPerThread == 0) return Threads();
    // Work that cannot be counted, as NaN, is taken for much.
    const double shares = work / workPerThread + 0.5;
    return shares < Threads() ? std::max(static_cast<int>(shares), 1) : Threads();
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
