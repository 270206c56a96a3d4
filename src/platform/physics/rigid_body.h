#pragma once

#include <memory>
#include <optional>

#include "platform/scene/component.h"

namespace Varnel {

class BodyProxy;

VARNEL_ENUM(BodyType, dynamic, kinematic, fixed);
enum class ForceMode { force, impulse };

/// Lets the simulation move its object. Writing the object's pose teleports the body and keeps its velocity.
/// All of it can be read and written while the object is inactive, and takes effect when it is activated.
class RigidBody : public Component {
public:
    /// Settings: type, mass, gravityScale, drag, angularDrag, fixedRotation, continuous, velocity, angularVelocity.
    static void Describe(Type<RigidBody>& type);

    RigidBody();
    ~RigidBody() override;

    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(float value);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value);
    float Mass() const;
    void SetFixedRotation(bool value);
    BodyType Kind() const { return kind; }
    /// Leaving `dynamic` stops the body.
    void SetKind(BodyType value);
    void SetKinematic(bool value) { SetKind(value ? BodyType::kinematic : BodyType::dynamic); }

    /// Asks the next step to carry the body there, pushing and carrying what it touches.
    void MoveTo(Vec2 position);
    /// A force lasts for the next step. An impulse shows in the velocity at once, and in the spin after that step.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::force);
    void AddForceAt(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::force);

    bool IsSleeping() const { return isSleeping; }
    /// Stops the body until something disturbs it. Activation always does.
    void Sleep();
    void WakeUp() { isSleeping = false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnSettingChanged() override;

private:
    friend class BodyProxy;

    /// What has been asked of the next step. Forces are kept as the impulses that they come to.
    struct Requests {
        std::optional<Vec2> destination;
        Vec2 push{0};
        /// The pushes at a point, and their moment about the object's position; the step knows the centre of mass.
        Vec2 offCenterPush{0};
        float offCenterMoment = 0;
    };

    void Stop();

    BodyType kind = BodyType::dynamic;
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool fixedRotation = false;
    bool continuous = false;
    Vec2 velocity{0};
    float angularVelocity = 0;

    bool isSleeping = false;
    /// Shows when a clip has changed the kind.
    bool wasDynamic = false;
    Requests requests;
    std::unique_ptr<BodyProxy> proxy;
};

}  // namespace Varnel
