#pragma once

#include "platform/scene/component.h"

namespace Varnel {

VARNEL_ENUM(BodyType, dynamic, kinematic, fixed);
enum class ForceMode { force, impulse };

/// Lets the simulation move its object. Writing the object's pose teleports the body and keeps its velocity.
/// All of it can be read and written while the object is inactive, and takes effect when it is activated.
class RigidBody : public Component {
public:
    /// Settings: type, mass, gravityScale, drag, angularDrag, fixedRotation, continuous, velocity, angularVelocity.
    static void Describe(Type<RigidBody>& type);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 value);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float value);
    float GravityScale() const;
    void SetGravityScale(float value);
    float Mass() const;
    void SetFixedRotation(bool value);
    BodyType Kind() const;
    /// Leaving `dynamic` stops the body.
    void SetKind(BodyType value);
    bool IsKinematic() const { return Kind() == BodyType::kinematic; }
    void SetKinematic(bool value) { SetKind(value ? BodyType::kinematic : BodyType::dynamic); }

    /// Asks the next step to carry the body there, pushing and carrying what it touches.
    void MoveTo(Vec2 position);
    void AddForce(Vec2 force, ForceMode mode = ForceMode::force);
    void AddForceAt(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::force);
    void AddTorque(float torque, ForceMode mode = ForceMode::force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();
};

}  // namespace Varnel
