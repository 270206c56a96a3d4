#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/box2d_bridge.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/roster.h"

namespace Varnel {

class ColliderProxy;

/// A rigid body as the physics system sees it. Between steps the component and its object hold the truth; this carries
/// it into the simulation before a step and back afterwards.
class BodyProxy final : public PoseWatcher {
public:
    explicit BodyProxy(RigidBody& component) : owner(component) {}

    static BodyProxy& Of(const RigidBody& body) { return *body.proxy; }

    void Enter();
    void Leave();
    /// A setting has changed.
    void Reconfigure() { needsSettings = true; }
    /// A fixture has come or gone.
    void Reweigh() { needsMass = true; }
    void Attach(ColliderProxy& collider) { colliders.push_back(&collider); }
    void Detach(ColliderProxy& collider) { std::erase(colliders, &collider); }

    // A step calls these in this order. The fixtures are updated after the first, the simulation runs after the second.

    void PushPose();
    void PushMotion();
    /// Answers whether the step has moved the body.
    bool PullMotion();
    void PullPose();
    /// Logs, once for the body, a value that is not a number, which is kept from the simulation.
    void ReportNotANumber(std::string_view what, const std::string& value);

    SceneObject& Object() const { return owner.Object(); }
    b2Body& Simulated() const { return *simulated; }
    bool IsDynamic() const { return owner.Kind() == BodyType::dynamic; }
    bool IsFixed() const { return owner.Kind() == BodyType::fixed; }
    /// The object's pose when it was last exchanged with the simulation.
    Vec2 Position() const { return position; }
    const b2Rot& Rotation() const { return rotation; }
    /// As the latest step began, before any impact.
    Vec2 StartVelocity() const { return startVelocity; }

private:
    void OnPoseChanged() override { hasMoved = true; }

    /// Answers whether the pose differs from the one noted before.
    bool NotePose();
    void PushSettings();
    void PushMass();
    void PushRequests();

    RigidBody& owner;
    Roster<BodyProxy>::Seat seat;
    Box2DPtr<b2Body> simulated;
    std::vector<ColliderProxy*> colliders;

    Vec2 position{0};
    float angle = 0;
    b2Rot rotation{0};
    /// In the simulation, as the step began.
    Vec2 startPosition{0};
    Vec2 startVelocity{0};
    float startAngle = 0;
    /// As the latest step ended.
    bool wasSleeping = false;

    bool hasMoved = true;
    bool needsSettings = true;
    bool needsMass = true;
    bool isNotANumberReported = false;
};

}  // namespace Varnel
