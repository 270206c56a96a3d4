/*
 * Runs a physics step as a round trip: pending scene changes go into Box2D, Box2D advances, and
 * the results return to the scene objects before contacts are updated. Colliders that need a new
 * shape or fixture wait in rosters that are emptied once refreshed. Index() refreshes shapes as
 * well, so a query between steps doesn't see stale ones.
 */
#include "platform/physics/physics_system.h"

#include <algorithm>

#include "platform/physics/body_proxy.h"
#include "platform/physics/collider_proxy.h"
#include "platform/physics/physics.h"

namespace Varnel {

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

// A root has depth 0 and its grandchild 2.
int DepthOf(const SceneObject& object) {
    int depth = 0;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

}  // namespace

// Box2D keeps raw pointers to the filter and listener, so rules must outlive simulation, which its
// earlier declaration ensures.
PhysicsSystem::PhysicsSystem() : simulation(ToBox2D(Physics::Gravity())) {
    simulation.SetContactFilter(&rules);
    simulation.SetContactListener(&rules);
}

void PhysicsSystem::Step() {
    PushToSimulation();
    simulation.Step(Time::STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    PullFromSimulation();
    contacts.Update(colliders);
}

const ColliderIndex& PhysicsSystem::Index() {
    UpdateShapes();
    return index;
}

void PhysicsSystem::UpdateShapes() {
    for (ColliderProxy* collider : staleShapes) collider->UpdateShape();
    staleShapes.Clear();
}

void PhysicsSystem::PushToSimulation() {
    UpdateShapes();
    for (BodyProxy* body : bodies) body->PushPose();
    for (ColliderProxy* collider : staleFixtures) collider->UpdateFixture();
    staleFixtures.Clear();
    for (BodyProxy* body : bodies) body->PushMotion();
}

void PhysicsSystem::PullFromSimulation() {
    moved.clear();
    for (BodyProxy* body : bodies) {
        if (body->PullMotion()) moved.emplace_back(DepthOf(body->Object()), body);
    }
    // Parents go first, or they would drag along the bodies below them that are already in place.
    std::ranges::sort(moved, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [depth, body] : moved) body->PullPose();
    // Refreshes shapes the new poses made stale before Step updates the contacts.
    UpdateShapes();
}

}  // namespace Varnel
