#pragma once

#include <cstdint>

#include "platform/base/service.h"

namespace Varnel {

namespace Time {

/// Seconds of real time in a frame, on every display.
inline constexpr float FRAME = 1.0f / 60;
/// Seconds of game time in a physics step.
inline constexpr float STEP = 0.02f;

/// The game clock: scaled seconds since the start. Inside a physics step it is the step's.
float Now();
/// The scaled length of this frame; inside a physics step, STEP.
float Delta();
float UnscaledNow();
inline float UnscaledDelta() { return FRAME; }
/// The speed of the game clock. It survives scene loads, and a change shows from the next frame on.
float Scale();
void SetScale(float scale);

}  // namespace Time

/// Turns frames into game time and physics steps.
class Clock : public Service<Clock> {
public:
    void BeginFrame();
    /// Enters the next physics step if one is due.
    bool BeginStep();
    void EndStep() { isInStep = false; }

    double Now() const { return isInStep ? stepTime : frameTime; }
    float Delta() const { return isInStep ? Time::STEP : frameDelta; }
    float Scale() const { return scale; }
    void SetScale(float value);

    bool IsInStep() const { return isInStep; }
    uint64_t FrameCount() const { return frames; }
    uint64_t StepCount() const { return steps; }
    /// How far this frame lies past the latest step, from 0 to 1.
    float StepFraction() const;

private:
    double frameTime = 0;
    double stepTime = 0;
    float frameDelta = 0;
    float scale = 1;
    uint64_t frames = 0;
    uint64_t steps = 0;
    bool isInStep = false;
};

}  // namespace Varnel
