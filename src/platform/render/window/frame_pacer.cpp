/*
 * Counts the periods that have come due, and moves `due` on by whole periods to keep the rhythm.
 */
#include "platform/render/window/frame_pacer.h"

namespace Varnel {

int FramePacer::TakeDueFrames(Moment now) {
    if (now < due) return 0;
    const auto frames = (now - due) / PERIOD + 1;
    if (frames > MAX_FRAMES_AT_ONCE) {
        // Drops the backlog and starts the rhythm anew from `now`.
        due = now + PERIOD;
        return MAX_FRAMES_AT_ONCE;
    }
    due += frames * PERIOD;
    return static_cast<int>(frames);
}

void FramePacer::SkipDueFrames(Moment now) {
    if (now >= due) due += ((now - due) / PERIOD + 1) * PERIOD;
}

}  // namespace Varnel
