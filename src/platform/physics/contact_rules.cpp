#include "platform/physics/contact_rules.h"

#include <algorithm>
#include <optional>

#include "platform/physics/collider_proxy.h"
#include "platform/scene/project.h"

namespace Varnel {

namespace {

/// The cosine from which a contact's normal is taken for that of a side.
constexpr float SAME_DIRECTION = 0.99f;
/// Cover is looked for this far off a side, and no nearer to its ends than the inset, which forgives a small step.
constexpr float PROBE_HEIGHT = 0.005f;
constexpr float PROBE_INSET = 0.015f;

bool IsGround(const b2Fixture* fixture) { return fixture && fixture->GetBody()->GetType() != b2_dynamicBody; }

/// A point just off the side of `ground` that faces along `normal`, in the middle of what `mover` spans of it.
std::optional<Vec2> ProbePoint(const Convex& ground, Vec2 normal, const Convex& mover) {
    for (int i = 0; i < ground.count; ++i) {
        if (Dot(ground.normals[i], normal) < SAME_DIRECTION) continue;
        const Vec2 tangent = Perpendicular(ground.normals[i]);
        const Vec2 start = ground.origin + ground.corners[i];
        const float length = Distance(ground.corners[i], ground.corners[ground.Next(i)]);
        const float shift = Dot(tangent, mover.origin - start);
        const Extent span = mover.Along(tangent);
        const float middle = (std::max(span.min + shift, 0.0f) + std::min(span.max + shift, length)) / 2;
        return start + tangent * Clamp(middle, PROBE_INSET, length - PROBE_INSET) + ground.normals[i] * PROBE_HEIGHT;
    }
    return {};
}

}  // namespace

ContactRules::ContactRules(const ColliderIndex& colliders) : index(colliders) {
    for (int a = 0; a < Project::LAYER_COUNT; ++a) {
        for (int b = 0; b < Project::LAYER_COUNT; ++b) {
            if (Project::Current().Collides(a, b)) partners[a] |= 1u << b;
        }
    }
}

bool ContactRules::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return (PartnersOf(ColliderProxy::Of(*a).Layer()) >> ColliderProxy::Of(*b).Layer() & 1) != 0;
}

void ContactRules::PreSolve(b2Contact* contact, const b2Manifold*) {
    const ColliderProxy& a = ColliderProxy::Of(*contact->GetFixtureA());
    const ColliderProxy& b = ColliderProxy::Of(*contact->GetFixtureB());
    if (!IsGround(a.Fixture()) && !IsGround(b.Fixture())) return;

    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const Vec2 normal = FromBox2D(manifold.normal);
    if (IsGround(a.Fixture()) ? IsSeam(a, normal, b) : IsSeam(b, -normal, a)) contact->SetEnabled(false);
}

bool ContactRules::IsSeam(const ColliderProxy& ground, Vec2 normal, const ColliderProxy& mover) const {
    const std::optional<Vec2> probe = ProbePoint(ground.Shape(), normal, mover.Shape());
    if (!probe) return false;
    bool isCovered = false;
    index.ForEachNear(Rect::Around(*probe, {0, 0}), PartnersOf(mover.Layer()), [&](const ColliderProxy& other) {
        if (&other != &ground && IsGround(other.Fixture()) && other.Shape().DistanceTo(*probe) <= 0) isCovered = true;
    });
    return isCovered;
}

}  // namespace Varnel
