#pragma once

#include <utility>
#include <vector>

#include "platform/base/service.h"
#include "platform/physics/collider_index.h"
#include "platform/physics/contact_rules.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/roster.h"

namespace Varnel {

class BodyProxy;

/// Box2D moves the bodies and keeps solid shapes apart. Queries and triggers work on exact shapes in an index of our
/// own, free of the simulation's margins and of its blind spots.
class PhysicsSystem : public Service<PhysicsSystem> {
public:
    PhysicsSystem();

    /// Simulates one step, moves the objects and runs the contact callbacks.
    void Step();
    /// The colliders as they stand now.
    const ColliderIndex& Index();

private:
    friend class BodyProxy;
    friend class ColliderProxy;

    void UpdateShapes();
    void PushToSimulation();
    void PullFromSimulation();

    ColliderIndex index;
    ContactRules rules{index};
    ContactTracker contacts{index, rules};
    b2World simulation;

    Roster<BodyProxy> bodies;
    Roster<ColliderProxy> colliders;
    Roster<ColliderProxy> staleShapes;
    Roster<ColliderProxy> staleFixtures;
    /// The bodies that the step has moved, each with its depth in the scene's tree.
    std::vector<std::pair<int, BodyProxy*>> moved;
};

}  // namespace Varnel
