#pragma once

#include <cstdint>

namespace Varnel {

/// Keeps the main heap on the system's large pages as it grows, where the system has them. A frame of a big fight
/// reaches across tens of megabytes of small objects, and with small pages most of its reads would first miss in the
/// processor's page tables. It also holds the allocator's settings. Nothing that the game can see depends on it.
class HeapPages {
public:
    static constexpr uintptr_t PAGE = uintptr_t{1} << 21;
    /// The heap grows by this much more than it needs, so that what it gains in play is mostly untouched when it is
    /// advised, and comes on large pages as it is first touched.
    static constexpr uintptr_t HEADROOM = 8 * PAGE;

    /// Sets the allocator up for what follows. Only the heap from here on is followed: what was made before is small.
    HeapPages();

    /// Advises what the heap has gained since the last call, and moves it onto large pages at once when it is a
    /// scene's worth. Cheap while the heap has not grown by a page.
    void Follow();

    /// The end of the advised part of the heap.
    uintptr_t Covered() const { return covered; }

private:
    uintptr_t covered = 0;
};

}  // namespace Varnel
