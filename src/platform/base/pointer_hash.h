#pragma once

#include <cstddef>
#include <cstdint>

namespace Varnel {

/// A slot for an object's address in an open-addressing table of `size` slots, a power of two. Objects lie at least
/// 16 bytes apart; the multiplier spreads the rest over the top bits.
inline size_t PointerSlot(const void* address, size_t size) {
    constexpr uint64_t SPREAD = 0x9e3779b97f4a7c15;
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(address) >> 4) * SPREAD >> 32) & (size - 1);
}

}  // namespace Varnel
