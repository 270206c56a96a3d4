/*
 * Holds a body's state and collects what scripts ask of the next step, while a proxy deals with
 * the simulation. Setters turn away unusable values and wake the body when they take effect.
 * Impulses change the velocity at once, whereas forces and destinations wait in the requests,
 * which stopping or disabling the body discards.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/body_proxy.h"
#include "platform/physics/convex.h"

namespace Varnel {

VARNEL_REGISTER(RigidBody);

namespace {

constexpr float MIN_MASS = 1e-4f;

float Duration(ForceMode mode) { return mode == ForceMode::force ? Time::STEP : 1; }

/// True for a value that physics ignores; one that is not a number is logged as well.
template <class T>
bool Refuses(BodyProxy& body, std::string_view what, T value) {
    // A finite value outside the range is dropped silently; only a non-finite one is logged.
    if (IsInRange(value)) return false;
    if (!IsFinite(value)) body.ReportNotANumber(what, ToText(value));
    return true;
}

}  // namespace

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Setting("type", &RigidBody::kind)
        .Setting("mass", &RigidBody::mass)
        .Setting("gravityScale", &RigidBody::gravityScale)
        .Setting("drag", &RigidBody::drag)
        .Setting("angularDrag", &RigidBody::angularDrag)
        .Setting("fixedRotation", &RigidBody::fixedRotation)
        .Setting("continuous", &RigidBody::continuous)
        .Setting("velocity", &RigidBody::velocity)
        .Setting("angularVelocity", &RigidBody::angularVelocity);
}

RigidBody::RigidBody() : proxy(std::make_unique<BodyProxy>(*this)) {}

// Defined here because destroying the unique_ptr needs the complete BodyProxy, which the header
// only declares.
RigidBody::~RigidBody() = default;

void RigidBody::SetVelocity(Vec2 value) {
    if (Refuses(*proxy, "velocity", value) || kind == BodyType::fixed) return;
    velocity = value;
    WakeUp();
}

void RigidBody::SetAngularVelocity(float value) {
    if (Refuses(*proxy, "spin", value) || kind == BodyType::fixed) return;
    angularVelocity = value;
    WakeUp();
}

void RigidBody::SetGravityScale(float value) {
    // Setting the same scale again returns early, so it doesn't wake a sleeping body.
    if (!IsInRange(value) || value == gravityScale) return;
    gravityScale = value;
    WakeUp();
}

// Written so that zero, negative and NaN masses all fail the comparison and give MIN_MASS, which
// keeps the division in AddForce finite.
float RigidBody::Mass() const { return mass > MIN_MASS ? std::min(mass, PHYSICS_RANGE) : MIN_MASS; }

void RigidBody::SetFixedRotation(bool value) {
    if (value == fixedRotation) return;
    fixedRotation = value;
    OnSettingChanged();
}

void RigidBody::SetKind(BodyType value) {
    if (value == kind) return;
    // This also drops a pending MoveTo, so ask for the destination after changing the kind.
    if (value != BodyType::dynamic) Stop();
    kind = value;
    OnSettingChanged();
}

void RigidBody::MoveTo(Vec2 position) {
    if (Refuses(*proxy, "destination", position)) return;
    requests.destination = position;
    WakeUp();
}

void RigidBody::AddForce(Vec2 force, ForceMode mode) {
    if (Refuses(*proxy, "force", force) || kind != BodyType::dynamic) return;
    if (mode == ForceMode::impulse) {
        // An impulse of 6 on a mass of 2 adds 3 to the velocity.
        velocity += force / Mass();
    } else {
        requests.push += force * Time::STEP;
    }
    WakeUp();
}

void RigidBody::AddForceAt(Vec2 force, Vec2 worldPoint, ForceMode mode) {
    const Vec2 arm = worldPoint - Vec2(Position());
    // Two points can each be in range and still lie too far apart, hence the separate test of the
    // arm.
    if (Refuses(*proxy, "force", force) || Refuses(*proxy, "point of force", worldPoint) || !IsInRange(arm) ||
        kind != BodyType::dynamic)
        return;
    AddForce(force, mode);
    requests.offCenterPush += force * Duration(mode);
    // An impulse of (0, 3) at an arm of (2, 0) adds a moment of 6.
    requests.offCenterMoment += Cross(arm, force) * Duration(mode);
}

void RigidBody::Sleep() {
    Stop();
    // An inactive object is stopped but not marked asleep, since activation has to find it awake.
    isSleeping = Object().IsActive();
}

void RigidBody::OnEnable() {
    wasDynamic = kind == BodyType::dynamic;
    proxy->Enter();
}

void RigidBody::OnDisable() {
    proxy->Leave();
    requests = {};
    WakeUp();
}

void RigidBody::OnSettingChanged() {
    // Catches a kind written directly to the field, without SetKind.
    if (wasDynamic && kind != BodyType::dynamic) Stop();
    wasDynamic = kind == BodyType::dynamic;
    proxy->Reconfigure();
    WakeUp();
}

void RigidBody::Stop() {
    velocity = {0, 0};
    angularVelocity = 0;
    requests = {};
}

}  // namespace Varnel
