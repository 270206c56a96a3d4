#pragma once

#include <cstddef>
#include <cstdint>

namespace Varnel {

/// The processor's unit of memory traffic.
inline constexpr size_t CACHE_LINE = 64;

/// Asks the processor to bring the cache lines of `size` bytes from `start` in, ahead of a read that would otherwise
/// wait for them. It only hints: nothing is read, so a stale address does no harm.
inline void FetchLines(const void* start, size_t size) {
    const uintptr_t end = reinterpret_cast<uintptr_t>(start) + size;
    for (uintptr_t line = reinterpret_cast<uintptr_t>(start) & ~(CACHE_LINE - 1); line < end; line += CACHE_LINE) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

}  // namespace Varnel
