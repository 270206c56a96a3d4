#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Varnel::Game {

/// A sum that stops at the limits of an int rather than wrap around.
constexpr int AddCoins(int coins, int amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(int64_t{coins} + amount, Limits::min(), Limits::max()));
}

}  // namespace Varnel::Game
