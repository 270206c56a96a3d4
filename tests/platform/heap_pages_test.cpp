#include "platform/base/heap_pages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Varnel {
namespace {

constexpr size_t BLOCK = 64 << 10;
constexpr size_t GROWTH = 48 << 20;

uintptr_t HeapEnd() { return reinterpret_cast<uintptr_t>(sbrk(0)); }

bool SystemHasLargePages() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string choices;
    return std::getline(setting, choices) && choices.find("[never]") == std::string::npos;
}

/// Whether the system moves memory in use onto large pages when asked, which older systems refuse.
bool SystemMovesAtOnce() {
    constexpr size_t SPAN = 2 * HeapPages::PAGE;
    void* const mapped = mmap(nullptr, SPAN, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return false;
    const uintptr_t aligned = (reinterpret_cast<uintptr_t>(mapped) + HeapPages::PAGE - 1) & ~(HeapPages::PAGE - 1);
    std::fill_n(reinterpret_cast<char*>(aligned), HeapPages::PAGE / 2, 1);
    constexpr int MOVE_NOW = 25;
    const bool isMoved = madvise(reinterpret_cast<void*>(aligned), HeapPages::PAGE, MOVE_NOW) == 0;
    munmap(mapped, SPAN);
    return isMoved;
}

struct Mapping {
    /// Kibibytes.
    size_t onLargePages = 0;
    bool isAdvised = true;
};

/// What the system says of the mappings that overlap [start, end).
Mapping MappingBetween(uintptr_t start, uintptr_t end) {
    std::ifstream maps("/proc/self/smaps");
    Mapping mapping;
    bool overlaps = false;
    for (std::string line; std::getline(maps, line);) {
        const char* const text = line.data();
        const char* const last = text + line.size();
        uintptr_t from = 0;
        uintptr_t to = 0;
        const auto [dash, error] = std::from_chars(text, last, from, 16);
        if (error == std::errc() && *dash == '-' && std::from_chars(dash + 1, last, to, 16).ec == std::errc()) {
            overlaps = from < end && to > start;
        } else if (overlaps && line.starts_with("AnonHugePages:")) {
            mapping.onLargePages += std::strtoul(text + line.find(':') + 1, nullptr, 10);
        } else if (overlaps && line.starts_with("VmFlags:")) {
            mapping.isAdvised = mapping.isAdvised && line.find(" hg") != std::string::npos;
        }
    }
    return mapping;
}

/// Small blocks, as objects are, each filled with its own number.
std::vector<std::unique_ptr<int[]>> Fill(size_t bytes) {
    std::vector<std::unique_ptr<int[]>> blocks(bytes / BLOCK);
    for (size_t i = 0; i < blocks.size(); ++i) {
        blocks[i] = std::make_unique<int[]>(BLOCK / sizeof(int));
        std::fill_n(blocks[i].get(), BLOCK / sizeof(int), static_cast<int>(i));
    }
    return blocks;
}

bool Intact(const std::vector<std::unique_ptr<int[]>>& blocks) {
    for (size_t i = 0; i < blocks.size(); ++i) {
        const int* block = blocks[i].get();
        if (std::any_of(block, block + BLOCK / sizeof(int), [&](int value) { return value != static_cast<int>(i); }))
            return false;
    }
    return true;
}

TEST(HeapPagesTest, TheGrownHeapMovesToLargePagesWithItsContentsAndAgainAfterShrinking) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps a heap of its own";
#endif
    if (!SystemHasLargePages()) GTEST_SKIP() << "the system has no large pages";
    // The streams keep a block from their first use, which would stop the heap from shrinking below it.
    MappingBetween(0, 0);
    HeapPages pages;
    const uintptr_t start = pages.Covered();

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::unique_ptr<int[]>> blocks = Fill(GROWTH);
        pages.Follow();
        EXPECT_EQ(pages.Covered(), HeapEnd() & ~(HeapPages::PAGE - 1));
        EXPECT_GE(pages.Covered(), start + GROWTH / 2);
        const Mapping grown = MappingBetween(start, pages.Covered());
        EXPECT_TRUE(grown.isAdvised);
        // Moving memory that is in use onto large pages is up to the system, which may find it busy the second time.
        if (round == 0 && SystemMovesAtOnce()) {
            EXPECT_GT(grown.onLargePages, GROWTH / 2 / 1024);
        }
        EXPECT_TRUE(Intact(blocks));

        // What the heap gives back is followed too, so that it is advised afresh when it comes again. Whether it can
        // give any back depends on what earlier tests left on top of it.
        blocks.clear();
        pages.Follow();
        EXPECT_EQ(pages.Covered(), HeapEnd() & ~(HeapPages::PAGE - 1));
    }
}

}  // namespace
}  // namespace Varnel
