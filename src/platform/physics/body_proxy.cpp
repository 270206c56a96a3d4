#include "platform/physics/body_proxy.h"

#include <algorithm>

#include "platform/physics/collider_proxy.h"
#include "platform/physics/physics_system.h"

namespace Varnel {

namespace {

/// Inertia per unit of mass: of a body without a solid shape, and the least that survives Box2D's rounding.
constexpr float DEFAULT_SPREAD = 1;
constexpr float MIN_SPREAD = 1e-4f;

template <class T>
T InRangeOrZero(T value) {
    return IsInRange(value) ? value : T{0};
}

b2BodyType ToBox2D(BodyType kind) {
    return kind == BodyType::dynamic ? b2_dynamicBody : kind == BodyType::kinematic ? b2_kinematicBody : b2_staticBody;
}

/// In radians. It is read off the upward axis, which turning to face the other way leaves alone.
float AngleOf(const Affine& space) { return InRangeOrZero(std::atan2(-space.axes[1].x, space.axes[1].y)); }

/// Turns an object in the picture's plane, and keeps whatever else its rotation holds.
void TurnTo(SceneObject& object, float angle) {
    float turn = std::remainder(angle - AngleOf(object.ToWorld()), 2 * PI);
    if (const Ref<SceneObject> parent = object.Parent()) {
        const glm::mat3& axes = parent->ToWorld().axes;
        turn *= Sign(Cross(axes[0], axes[1]));
    }
    object.SetLocalRotation(glm::normalize(RotationZ(turn * DEGREES_PER_RADIAN) * object.LocalRotation()));
}

}  // namespace

void BodyProxy::Enter() {
    PhysicsSystem::Current().bodies.Add(*this, seat);
    Object().Watch(*this);
    hasMoved = needsSettings = true;
    wasSleeping = false;
    Object().Walk([](SceneObject& object) {
        for (const Ref<Collider>& collider : object.GetAll<Collider>()) ColliderProxy::Of(*collider).Unbind();
        return object.IsActive();
    });
}

void BodyProxy::Leave() {
    while (!colliders.empty()) colliders.back()->Unbind();
    simulated.reset();
    Object().Unwatch(*this);
    PhysicsSystem::Current().bodies.Remove(seat);
}

void BodyProxy::PushPose() {
    const bool isTeleported = hasMoved && NotePose();
    if (!simulated) {
        b2BodyDef definition;
        definition.type = ToBox2D(owner.kind);
        definition.position = ToBox2D(position);
        definition.angle = angle;
        simulated.reset(PhysicsSystem::Current().simulation.CreateBody(&definition));
    } else if (isTeleported) {
        simulated->SetTransform(ToBox2D(position), angle);
        owner.WakeUp();
    }
    if (needsSettings) PushSettings();
    // Only a change is passed on: the simulation may have woken the body since, because its support has gone.
    if (owner.isSleeping != wasSleeping) simulated->SetAwake(!owner.isSleeping);
}

void BodyProxy::PushMotion() {
    if (needsMass) PushMass();
    simulated->SetGravityScale(InRangeOrZero(owner.gravityScale));
    startPosition = FromBox2D(simulated->GetPosition());
    startAngle = simulated->GetAngle();

    const auto& destination = owner.requests.destination;
    const Vec2 velocity = destination ? (*destination - startPosition) / Time::STEP : owner.velocity;
    if (!IsFinite(velocity)) ReportNotANumber("velocity", ToText(velocity));
    if (!IsFinite(owner.angularVelocity)) ReportNotANumber("spin", ToText(owner.angularVelocity));
    const float spin = owner.fixedRotation ? 0 : InRangeOrZero(owner.angularVelocity) * RADIANS_PER_DEGREE;
    // Writing a velocity restarts the wait for sleep, so an unchanged one is left alone.
    if (velocity != FromBox2D(simulated->GetLinearVelocity())) {
        simulated->SetLinearVelocity(ToBox2D(InRangeOrZero(velocity)));
    }
    if (!Approximately(spin, simulated->GetAngularVelocity()) || spin == 0) simulated->SetAngularVelocity(spin);
    PushRequests();
    startVelocity = FromBox2D(simulated->GetLinearVelocity());
}

bool BodyProxy::PullMotion() {
    const auto destination = std::exchange(owner.requests, {}).destination;
    if (!destination) {
        owner.velocity = FromBox2D(simulated->GetLinearVelocity());
    } else if (!IsDynamic()) {
        // The step only comes near: it rounds, and it limits speed.
        simulated->SetTransform(ToBox2D(*destination), simulated->GetAngle());
    }
    owner.angularVelocity = simulated->GetAngularVelocity() * DEGREES_PER_RADIAN;
    owner.isSleeping = wasSleeping = !simulated->IsAwake();
    return FromBox2D(simulated->GetPosition()) != startPosition || simulated->GetAngle() != startAngle;
}

void BodyProxy::PullPose() {
    if (!IsInRange(Vec2(Object().Position()))) return;
    if (simulated->GetAngle() != startAngle) TurnTo(Object(), simulated->GetAngle());
    const Vec2 reached = FromBox2D(simulated->GetPosition());
    if (reached != Vec2(Object().Position())) Object().SetPosition2D(reached);
    NotePose();
}

bool BodyProxy::NotePose() {
    const Affine& space = Object().ToWorld();
    hasMoved = false;
    const Vec2 newPosition = space.origin;
    const float newAngle = AngleOf(space);
    if (!IsFinite(newPosition)) ReportNotANumber("position", ToText(newPosition));
    if (!IsInRange(newPosition) || (newPosition == position && newAngle == angle)) return false;
    position = newPosition;
    angle = newAngle;
    rotation.Set(angle);
    return true;
}

void BodyProxy::ReportNotANumber(std::string_view what, const std::string& value) {
    if (std::exchange(isNotANumberReported, true)) return;
    Log::Error("{}: a {} of {} is not a number, and the body goes on without it", Object().Path(), what, value);
}

void BodyProxy::PushSettings() {
    simulated->SetType(ToBox2D(owner.kind));
    simulated->SetLinearDamping(std::max(InRangeOrZero(owner.drag), 0.0f));
    simulated->SetAngularDamping(std::max(InRangeOrZero(owner.angularDrag), 0.0f));
    simulated->SetFixedRotation(owner.fixedRotation);
    simulated->SetBullet(owner.continuous);
    needsSettings = false;
    needsMass = true;
}

/// Spreads the mass evenly over the solid shapes.
void BodyProxy::PushMass() {
    float area = 0;
    float areaInertia = 0;
    Vec2 areaMoment{0};
    for (const b2Fixture* fixture = simulated->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, 1);
        area += part.mass;
        areaInertia += part.I;
        areaMoment += FromBox2D(part.center) * part.mass;
    }
    // A body that cannot turn is best held by its origin, which then comes back from a step without rounding.
    const Vec2 center = area > 0 && !owner.fixedRotation ? areaMoment / area : Vec2(0);
    const float leastSpread = Dot(center, center) * (1 + MIN_SPREAD) + MIN_SPREAD;
    const float spread = area > 0 ? std::max(areaInertia / area, leastSpread) : DEFAULT_SPREAD;
    const b2MassData data{owner.Mass(), ToBox2D(center), owner.Mass() * spread};
    simulated->SetMassData(&data);
    needsMass = false;
}

void BodyProxy::PushRequests() {
    const RigidBody::Requests& requests = owner.requests;
    const Vec2 center = FromBox2D(simulated->GetWorldCenter()) - startPosition;
    const float twist = requests.offCenterMoment - Cross(center, requests.offCenterPush);
    simulated->ApplyLinearImpulseToCenter(ToBox2D(requests.push), false);
    simulated->ApplyAngularImpulse(twist, false);
}

}  // namespace Varnel
