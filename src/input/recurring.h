#pragma once

#include "platform/base/time.h"

namespace Varnel::Game {

/// Paces a check that is too slow or too restless for every frame. It stands still with the game clock.
class Recurring {
public:
    explicit Recurring(float periodSeconds) : period(periodSeconds) {}

    /// True at the first call after time 0, and then once a period.
    bool IsDue() {
        if (Time::Now() <= dueTime) return false;
        dueTime = Time::Now() + period;
        return true;
    }

private:
    float period;
    float dueTime = 0;
};

}  // namespace Varnel::Game
