/*
 * Runs the shared loop behind three camera effects. Shake weighs a request's priority against the
 * remembered one and either drops it, starts it through Begin or merges it through Refresh. OnStep
 * then moves progress from 0 toward 1, has the derived class blend its value between two targets
 * in Drive, and asks PickTarget for the next one once progress passes 1. Amplitude and speed
 * shrink by a factor per step, not per second. When the time is up, Rest runs instead.
 */
#include "core/camera/shakers.h"

#include "core/common/utils.h"
#include "platform/render/camera.h"

namespace Varnel::Game {
namespace {

// Degrees.
constexpr float SWING_SCATTER = 50;
constexpr float SMALLEST_ROLL = 0.01f;
constexpr float LARGEST_ROLL = 180;

/// The share of the remaining way per second.
constexpr float ZOOM_RETURN_RATE = 10;

}  // namespace

void Shaker::Describe(Type<Shaker>& type) { type.Readable("isShaking", &Shaker::IsShaking); }

void Shaker::OnFirstFrame() {
    time = 0;
    lastAShake = nullptr;
}

void Shaker::Shake(const ActivShake& request) {
    // A finished shake still blocks lower priorities until the next OnStep clears lastAShake.
    if (!Accepts(request) || (lastAShake && request.priority < lastAShake->priority)) return;
    if (lastAShake && request.priority == lastAShake->priority) {
        Refresh(request);
    } else {
        timeToMove = 0;
        Begin(request);
    }
    // The clock restarts for a refresh too, so the newer request sets the duration even where
    // KeepStronger kept the older amplitude.
    currentTime = 0;
    time = request.time;
    lastAShake = &request;
}

void Shaker::KeepStronger(float newAmplitude, int frequency) {
    // The comparison is with the decayed amplitude: a shake begun at 0.5 that has sunk to 0.3
    // gives way to a request of 0.4. On a tie the newer frequency wins.
    if (newAmplitude < amplitude) return;
    amplitude = newAmplitude;
    speedTimeMove = static_cast<float>(frequency);
}

void Shaker::OnStep() {
    if (!IsShaking()) {
        // Runs on every idle step, not just once; ShakingZoom needs that to ease back gradually.
        Rest();
        lastAShake = nullptr;
        return;
    }
    timeToMove += Time::Delta() * speedTimeMove;
    if (timeToMove > 1) {
        // Progress beyond 1 is discarded, so a long step still picks one target at most.
        timeToMove = 0;
        PickTarget();
    }
    Drive(timeToMove);
    currentTime += Time::Delta();
    // At 0.965 about half is left after 20 steps. The smaller amplitude shows only at the next
    // PickTarget, the lower speed at once.
    amplitude *= suppressAmplitude;
    speedTimeMove *= suppressMove;
}

// Position

void Shaking::Describe(Type<Shaking>& type) { type.Base<Shaker>().Setting("firstSleepTime", &Shaking::firstSleepTime); }

void Shaking::OnFirstFrame() {
    Shaker::OnFirstFrame();
    curretntFirstSleepTime = Time::Now() + firstSleepTime;
}

void Shaking::Begin(const ActivShake& request) {
    // Must precede PickTarget, which scales the new target by amplitude.
    Refresh(request);
    suppressAmplitude = request.suppressAmplitude;
    suppressMove = request.suppressMove;
    keepsAxis = request.lockX || request.lockY;
    nextPosition = request.lockY && !request.lockX ? RIGHT : UP;
    PickTarget();
}

void Shaking::Refresh(const ActivShake& request) {
    amplitude = request.amplitude;
    speedTimeMove = static_cast<float>(request.frequency);
    timeToMove = 0;
}

void Shaking::PickTarget() {
    Vec3 direction(-Normalized(nextPosition), 0);
    if (!keepsAxis) direction = RotationZ(Utils::RandomRange(-SWING_SCATTER, SWING_SCATTER)) * direction;
    // Starts from the actual place, since the last target may not have been quite reached when
    // progress passed 1.
    oldPosition = Object().LocalPosition();
    nextPosition = direction * amplitude;
}

void Shaking::Drive(float progress) { Object().SetLocalPosition({Lerp(oldPosition, nextPosition, progress), 0}); }

// Roll

void ShakingRotate::Begin(const ActivShake& request) {
    amplitude = Clamp01(request.rotate.amplitude);
    speedTimeMove = static_cast<float>(request.rotate.frequency);
    suppressAmplitude = request.rotate.suppressAmplitude;
    PickTarget();
    // Must follow PickTarget, which has just copied the previous target here; the new shake starts
    // level.
    oldRotation = 0;
}

void ShakingRotate::Refresh(const ActivShake& request) {
    KeepStronger(Clamp01(request.rotate.amplitude), request.rotate.frequency);
}

void ShakingRotate::PickTarget() {
    oldRotation = nextRotation;
    // Swings to the side opposite the last target: from 90 with amplitude 0.1 the angle falls
    // between -18 and 0.
    const float angle = -Sign(oldRotation) * Utils::RandomRange(0.0f, amplitude * LARGEST_ROLL);
    nextRotation = Sign(angle) * Clamp(std::abs(angle), SMALLEST_ROLL, LARGEST_ROLL);
}

void ShakingRotate::Drive(float progress) {
    Object().SetLocalRotation(RotationZ(Lerp(oldRotation, nextRotation, progress)));
}

// Size

void ShakingZoom::OnCreate() { camera = Require<Camera>(); }

void ShakingZoom::OnFirstFrame() {
    Shaker::OnFirstFrame();
    // Rest already runs before the first shake and would otherwise pull the camera toward the
    // default of 1.
    if (camera) projectionBackup = camera->size;
}

void ShakingZoom::Begin(const ActivShake& request) {
    amplitude = Clamp01(request.zoom.amplitude);
    speedTimeMove = static_cast<float>(request.zoom.frequency);
    suppressAmplitude = request.zoom.suppressAmplitude;
    range = request.zoom.range;
    lastDirection = 1;
    PickTarget();
    // Overwrites the old target set by PickTarget, so that the zoom starts from the camera's
    // present size.
    projectionOld = projectionBackup = camera->size;
}

void ShakingZoom::Refresh(const ActivShake& request) {
    KeepStronger(Clamp01(request.zoom.amplitude), request.zoom.frequency);
}

void ShakingZoom::PickTarget() {
    constexpr float MIDDLE = 0.5f;
    // The direction flips with each call. For a range of 4 to 8 and amplitude 0.5 the first target
    // lies between 6 and 7, the next between 5 and 6.
    const float swing = Utils::RandomRange(0.0f, MIDDLE) * amplitude * std::exchange(lastDirection, -lastDirection);
    projectionOld = projectionNew;
    projectionNew = Clamp(Lerp(range.min, range.max, MIDDLE + swing), range.min, range.max);
}

void ShakingZoom::Drive(float progress) { camera->size = Lerp(projectionOld, projectionNew, progress); }

void ShakingZoom::Rest() {
    // With steps of 0.02 s this covers a fifth of the remaining gap each time.
    if (camera) camera->size = Lerp(camera->size, projectionBackup, Time::Delta() * ZOOM_RETURN_RATE);
}

VARNEL_REGISTER(Shaking);
VARNEL_REGISTER(ShakingRotate);
VARNEL_REGISTER(ShakingZoom);

}  // namespace Varnel::Game
