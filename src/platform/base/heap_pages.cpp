#include "platform/base/heap_pages.h"

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Varnel {
namespace {

#ifdef __linux__
/// The system's request to move a range onto large pages at once, which older headers lack. Older systems refuse it,
/// and then only the parts of the heap that are first touched after the advice come on large pages.
constexpr int MOVE_NOW = 25;

/// Growth well beyond the headroom in one frame is a scene being made, whose memory is in use by the time it is
/// advised. Only then is moving it worth the pause.
constexpr uintptr_t MOVED_AT_ONCE = HeapPages::HEADROOM + 4 * HeapPages::PAGE;

uintptr_t HeapEnd() { return reinterpret_cast<uintptr_t>(sbrk(0)); }
uintptr_t RoundUp(uintptr_t address) { return (address + HeapPages::PAGE - 1) & ~(HeapPages::PAGE - 1); }
uintptr_t RoundDown(uintptr_t address) { return address & ~(HeapPages::PAGE - 1); }
#endif

}  // namespace

HeapPages::HeapPages() {
#ifdef __linux__
    covered = RoundUp(HeapEnd());
#endif
#ifdef __GLIBC__
    // The allocator's settings, which hold for the whole program. The heap grows by the headroom beyond what it needs,
    // so that what it gains in play comes on large pages as it is first touched. Pictures are decoded on passing
    // threads, and the allocator gives each thread a pool of its own, which keeps what is freed in it: so that those
    // pools do not swell the game, a block of a mebibyte or more that a pool has no room for, a picture above all,
    // comes straight from the system and goes back to it.
    mallopt(M_TOP_PAD, static_cast<int>(HEADROOM));
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void HeapPages::Follow() {
#ifdef __linux__
    const uintptr_t end = RoundDown(HeapEnd());
    // What the heap gave back may come again as a fresh mapping that knows nothing of the advice.
    if (end < covered) covered = end;
    if (end == covered) return;
    void* const start = reinterpret_cast<void*>(covered);
    const size_t length = end - covered;
    // Both are only advice: where the system refuses, the heap stays on small pages and works the same.
    madvise(start, length, MADV_HUGEPAGE);
    if (length >= MOVED_AT_ONCE) madvise(start, length, MOVE_NOW);
    covered = end;
#endif
}

}  // namespace Varnel
