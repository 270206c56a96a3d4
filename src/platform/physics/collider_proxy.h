#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/collider_index.h"
#include "platform/physics/convex.h"
#include "platform/physics/roster.h"

namespace Varnel {

class BodyProxy;

/// A collider as the physics system sees it. It catches up with its component lazily and in two stages: the shape in
/// the index before a query, the fixture in the simulation before a step. Triggers have no fixture.
class ColliderProxy final : public PoseWatcher {
public:
    struct Listener {
        Ref<Component> component;
        ContactListener* hooks = nullptr;
    };

    explicit ColliderProxy(Collider& component);

    static ColliderProxy& Of(const Collider& collider) { return *collider.proxy; }
    static ColliderProxy& Of(b2Fixture& fixture);

    void Enter();
    void Leave();
    /// A setting has changed.
    void Reshape();
    /// Leaves its body, and looks for one again before the next step.
    void Unbind();

    void UpdateShape();
    /// Needs the shape and the bodies to be up to date.
    void UpdateFixture();

    Collider& Owner() const { return owner; }
    const Convex& Shape() const { return shape; }
    int Layer() const { return entry.layer; }
    BodyProxy* Body() const { return body; }
    b2Fixture* Fixture() const { return fixture.get(); }
    /// Rises with the time of creation, and settles ties.
    uint64_t Order() const { return order; }
    /// How often it has left the world, which tells one use of a pooled object from the next.
    uint32_t Life() const { return life; }
    /// Those on its own object and on its body's.
    const std::vector<Listener>& Listeners();

private:
    void OnPoseChanged() override;
    void OnRearranged() override { Unbind(); }

    void Bind();
    b2Body& PlaceAnchor();
    void CreateFixture(b2Body& holder, const Convex& local);
    void DestroyFixture();
    void WakeNeighbours() const;

    Collider& owner;
    const uint64_t order;
    uint32_t life = 0;
    bool isInWorld = false;
    Roster<ColliderProxy>::Seat seat, staleShapeSeat, staleFixtureSeat;

    Convex shape;
    /// The object's axes that `shape` was made with; while they hold, a move only changes its origin.
    glm::mat2 axes{0};
    bool needsShape = true;
    ColliderIndex::Entry entry;

    bool isBound = false;
    BodyProxy* body = nullptr;
    /// Holds the fixture of a collider without a body.
    Box2DPtr<b2Body> anchor;
    Box2DPtr<b2Fixture> fixture;
    Convex fixtureShape;
    PhysicsMaterial fixtureMaterial;

    std::vector<Listener> listeners;
    uint64_t listenersAsOf = 0;
};

}  // namespace Varnel
