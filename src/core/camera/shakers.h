#pragma once

#include "core/camera/activ_shake.h"

namespace Varnel {
class Camera;
}

namespace Varnel::Game {

/// Swings one value of the camera from target to target, ever less and ever slower, for one request at a time.
class Shaker : public Component {
public:
    static void Describe(Type<Shaker>& type);

    void Shake(const ActivShake& request);
    bool IsShaking() const { return currentTime < time; }

protected:
    /// Cancels what was requested before, so that effects that are active at a level's start shake nothing.
    void OnFirstFrame() override;
    /// For a request of equal priority: the stronger of the two shakes goes on.
    void KeepStronger(float newAmplitude, int frequency);

    float amplitude = 0;
    /// The progress toward the next target, 0 to 1.
    float timeToMove = 0;
    /// Targets per second.
    float speedTimeMove = 0;
    float suppressAmplitude = 0.965f;
    float suppressMove = 0.989f;

private:
    void OnStep() override;

    virtual bool Accepts(const ActivShake& request) const = 0;
    virtual void Begin(const ActivShake& request) = 0;
    virtual void Refresh(const ActivShake& request) = 0;
    virtual void PickTarget() = 0;
    virtual void Drive(float progress) = 0;
    virtual void Rest() = 0;

    float currentTime = 0;
    float time = 0;
    Ref<const ActivShake> lastAShake;
};

/// Shakes its object's local position.
class Shaking : public Shaker {
public:
    static void Describe(Type<Shaking>& type);

private:
    void OnFirstFrame() override;
    bool Accepts(const ActivShake&) const override { return Time::Now() >= curretntFirstSleepTime; }
    void Begin(const ActivShake& request) override;
    void Refresh(const ActivShake& request) override;
    void PickTarget() override;
    void Drive(float progress) override;
    void Rest() override { Object().SetLocalPosition(Vec3(0)); }

    /// Seconds after the first frame in which requests are ignored.
    float firstSleepTime = 3;

    float curretntFirstSleepTime = 0;
    bool keepsAxis = false;
    Vec2 oldPosition{0};
    Vec2 nextPosition = UP;
};

/// Shakes its object's roll.
class ShakingRotate : public Shaker {
private:
    bool Accepts(const ActivShake& request) const override { return request.rotate.isUsed; }
    void Begin(const ActivShake& request) override;
    void Refresh(const ActivShake& request) override;
    void PickTarget() override;
    void Drive(float progress) override;
    void Rest() override { Object().SetLocalRotation(NO_ROTATION); }

    // Degrees.
    float oldRotation = 0;
    float nextRotation = 90;
};

/// Shakes the size of the camera on its object, then eases it back to what it was when the shake began.
class ShakingZoom : public Shaker {
private:
    void OnCreate() override;
    void OnFirstFrame() override;
    bool Accepts(const ActivShake& request) const override { return request.zoom.isUsed && camera; }
    void Begin(const ActivShake& request) override;
    void Refresh(const ActivShake& request) override;
    void PickTarget() override;
    void Drive(float progress) override;
    void Rest() override;

    Ref<Camera> camera;
    ActivShake::ZoomRange range;
    float lastDirection = 1;
    float projectionBackup = 1;
    float projectionOld = 1;
    float projectionNew = 1;
};

}  // namespace Varnel::Game
