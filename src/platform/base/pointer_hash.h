#pragma once

#include <cstddef>
#include <cstdint>

namespace Varnel {

/// A slot for a key in an open-addressing table of `size` slots, a power of two. The multiplier spreads keys that
/// differ in their low bits alone over the top bits.
inline size_t KeySlot(uint64_t key, size_t size) {
    constexpr uint64_t SPREAD = 0x9e3779b97f4a7c15;
    return static_cast<size_t>(key * SPREAD >> 32) & (size - 1);
}

/// The same for an object's address. Objects lie at least 16 bytes apart.
inline size_t PointerSlot(const void* address, size_t size) {
    return KeySlot(reinterpret_cast<uintptr_t>(address) >> 4, size);
}

}  // namespace Varnel
