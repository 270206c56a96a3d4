#pragma once

#include <chrono>

namespace Varnel {

/// Holds the logic to 60 frames a second, whatever the display does. It reads no clock, and leaves the waiting to
/// its caller.
class FramePacer {
public:
    using Moment = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::nanoseconds PERIOD{1'000'000'000 / 60};
    /// After a longer stall the lost time is given up, so that the game does not lurch ahead unseen.
    static constexpr int MAX_FRAMES_AT_ONCE = 4;

    explicit FramePacer(Moment start) : due(start) {}

    /// Deadlines lie on a fixed grid, so that waking late does not add up.
    Moment NextDue() const { return due; }
    /// How many frames to run now; none before the next is due.
    int TakeDueFrames(Moment now);
    /// Lets the frames that are due by now pass unrun.
    void SkipDueFrames(Moment now);
    /// Puts the grid's next deadline at `now`, with nothing owed.
    void Restart(Moment now) { due = now; }

private:
    Moment due;
};

}  // namespace Varnel
