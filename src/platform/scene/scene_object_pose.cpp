/*
 * Sets and reads an object's pose, kept as local position, rotation and scale, with the world
 * transform worked out on demand. The local setters mark the object and all below it as stale, and
 * ToWorld rebuilds a transform from its parent's when read. Moves made inside a physics step are
 * also noted in `motion`, from which DrawnToWorld places the object between its last two steps.
 */
#include "platform/base/time.h"
#include "platform/scene/scene_object.h"

namespace Varnel {
namespace {

/// Anything that goes further in one step has been teleported.
constexpr float LONGEST_INTERPOLATED_SHIFT = 2;
/// The cosine of half of 90 degrees; a sharper turn in one step is a flip.
constexpr float SHARPEST_INTERPOLATED_TURN = 0.7072f;

}  // namespace

void SceneObject::SetLocalPosition(Vec3 position) {
    if (position == localPosition) return;
    if (Clock::Current().IsInStep()) {
        const Vec3 shift = position - localPosition;
        Vec3& total = LatestMotion().shift;
        // A long shift also wipes what the step had added before, so that the whole step is drawn
        // as a jump: shifts of 1 and 0.5 add up to 1.5, but one of 3 leaves 0.
        total = Length(shift) <= LONGEST_INTERPOLATED_SHIFT ? total + shift : Vec3(0);
    }
    localPosition = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    const Quat turn = rotation * glm::conjugate(localRotation);
    // Both signs of a quaternion mean the same rotation, hence std::abs. A turn outside a step
    // clears the recorded one.
    const bool isSmooth = Clock::Current().IsInStep() && std::abs(turn.w) > SHARPEST_INTERPOLATED_TURN;
    motion.turn = isSmooth ? turn * LatestMotion().turn : NO_ROTATION;
    localRotation = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

Quat SceneObject::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

Vec3 SceneObject::Scale() const { return parent ? parent->Scale() * localScale : localScale; }

void SceneObject::SetPosition(Vec3 position) {
    const bool isNested = parent && parent->parent;
    SetLocalPosition(isNested ? parent->ToWorld().Inverse().Apply(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

const Affine& SceneObject::ToWorld() const {
    if (std::exchange(isPoseStale, false)) {
        const Affine local = Affine::Of(localPosition, localRotation, localScale);
        toWorld = parent ? parent->ToWorld() * local : local;
    }
    return toWorld;
}

void SceneObject::MarkMoved() {
    // Stopping here relies on a stale object having only stale ones below it, which ToWorld keeps
    // true by refreshing the parents too.
    if (std::exchange(isPoseStale, true)) return;
    for (PoseWatcher* watcher : watchers) watcher->OnPoseChanged();
    for (const auto& child : children) child->MarkMoved();
}

SceneObject::StepMotion& SceneObject::LatestMotion() {
    const uint64_t step = Clock::Current().StepCount();
    if (motion.step != step) motion = {.step = step};
    return motion;
}

Vec3 SceneObject::WorldStepShift() const {
    if (!parent) return Vec3(0);
    const bool hasMoved = motion.step == Clock::Current().StepCount();
    return parent->WorldStepShift() + (hasMoved ? parent->ToWorld().axes * motion.shift : Vec3(0));
}

Affine SceneObject::DrawnToWorld() const {
    const Clock& clock = Clock::Current();
    const SceneObject* moved = this;
    while (moved && moved->motion.step != clock.StepCount()) moved = moved->parent;
    if (!moved || !parent) return ToWorld();

    Vec3 position = localPosition;
    Quat rotation = localRotation;
    if (moved == this) {
        // With StepFraction at 0.25 the lag is 0.75, so a shift of 2 is drawn 1.5 short of the
        // true place.
        const float lag = 1 - clock.StepFraction();
        position -= motion.shift * lag;
        if (motion.turn != NO_ROTATION) rotation = Lerp(rotation, glm::conjugate(motion.turn) * rotation, lag);
    }
    return parent->DrawnToWorld() * Affine::Of(position, rotation, localScale);
}

void SceneObject::SkipInterpolation() { motion = {}; }

void SceneObject::ShareInterpolation(const SceneObject& leader, Vec2 share) {
    if (!parent) return;
    // The parent's shift already carries this object along, so only the rest is recorded: a
    // leader's 2 at a share of 0.5, less a parent's 0.25, leaves 0.75.
    const Vec3 worldShift = leader.WorldStepShift() * Vec3(share, 0) - parent->WorldStepShift();
    LatestMotion().shift = parent->ToWorld().Inverse().axes * worldShift;
}

}  // namespace Varnel
