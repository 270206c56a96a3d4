#pragma once

#include <vector>

#include "core/common/utils.h"

namespace Varnel::Game {

/// An index into a list of `count` items, which must not be 0. The first and last come half as often as the others.
inline size_t RandomIndex(size_t count) {
    return static_cast<size_t>(Utils::RandomRange(0, static_cast<int>(count) - 1));
}

/// The item at a RandomIndex; an empty value for an empty list.
template <class T>
T RandomChoice(const std::vector<T>& items) {
    return items.empty() ? T() : items[RandomIndex(items.size())];
}

/// Anything from `from` to `to`, which may come in either order.
template <class T>
T RandomBlend(T from, T to) {
    return Lerp(from, to, Utils::RandomRange(0.0f, 1.0f));
}

}  // namespace Varnel::Game
