#pragma once

namespace Varnel {

/// A key, button or finger as the frames see it. It stretches a press until a frame and a physics step have both had
/// the chance to read it, and gives each edge a frame of its own.
class Latch {
public:
    void Report(bool down) {
        isPressPending |= down && !isDown;
        isDown = down;
    }

    void BeginFrame(bool stepsAreRunning) {
        const bool wasHeld = isHeld;
        if (!isHeld && isPressPending) {
            isHeld = true;
            isPressPending = false;
            awaitsStep = true;
        } else if ((!isDown || isPressPending) && !(awaitsStep && stepsAreRunning)) {
            isHeld = false;
        }
        hasChanged = isHeld != wasHeld;
    }

    void EndStep() { awaitsStep = false; }

    bool IsHeld() const { return isHeld; }
    bool WentDown() const { return hasChanged && isHeld; }
    bool WentUp() const { return hasChanged && !isHeld; }
    bool IsAtRest() const { return !isHeld && !isPressPending; }

private:
    bool isDown = false;
    bool isPressPending = false;
    bool awaitsStep = false;
    bool isHeld = false;
    bool hasChanged = false;
};

}  // namespace Varnel
