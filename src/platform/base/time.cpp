/*
 * Keeps frame time and step time apart: each frame adds 1/60 s times the scale, and physics steps
 * of 0.02 s then catch up. BeginFrame comes first, then BeginStep until it answers false, with
 * EndStep closing each step.
 */
#include "platform/base/time.h"

#include "platform/base/maths.h"

namespace Varnel {
namespace {

/// Bounds the number of steps in one frame.
constexpr float MAX_SCALE = 10;

}  // namespace

void Clock::BeginFrame() {
    ++frames;
    frameDelta = Time::FRAME * scale;
    frameTime += frameDelta;
}

bool Clock::BeginStep() {
    // Time short of a step carries over: at scale 1 the first frame reaches 0.0167 and has no
    // step, the second 0.0333 and has one.
    if (stepTime + Time::STEP > frameTime) return false;
    stepTime += Time::STEP;
    ++steps;
    isInStep = true;
    return true;
}

// NaN fails the comparison and so stops the clock, as zero and negative values do.
void Clock::SetScale(float value) { scale = value > 0 ? Clamp(value, 0.0f, MAX_SCALE) : 0; }

float Clock::StepFraction() const { return Clamp01(static_cast<float>(frameTime - stepTime) / Time::STEP); }

float Time::Now() { return static_cast<float>(Clock::Current().Now()); }
float Time::Delta() { return Clock::Current().Delta(); }
float Time::UnscaledNow() { return static_cast<float>(static_cast<double>(Clock::Current().FrameCount()) * FRAME); }
float Time::Scale() { return Clock::Current().Scale(); }
void Time::SetScale(float scale) { Clock::Current().SetScale(scale); }

}  // namespace Varnel
