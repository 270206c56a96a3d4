/*
 * Keeps one collider's shape in the spatial index and its fixture in the Box2D simulation. A pose
 * or setting change only puts the proxy on the stale-shapes roster; UpdateShape then makes or
 * moves the shape, places it in the index and passes the proxy on to the stale-fixtures roster,
 * where UpdateFixture picks it up. That order matters, because the fixture is worked out from the
 * finished shape and the pose of the body. Enter and Leave bracket all this, and one proxy may go
 * through them repeatedly.
 */
#include "platform/physics/collider_proxy.h"

#include <algorithm>

#include "platform/physics/body_proxy.h"
#include "platform/physics/physics_system.h"

namespace Varnel {

namespace {

/// Box2D aborts on shapes of next to no area, so smaller ones are left to queries.
constexpr float MIN_SOLID_AREA = 1e-5f;
/// A fixture is kept, and its contacts with it, while its corners are off by no more than rounding explains.
constexpr float FIXTURE_TOLERANCE = 1e-3f;

uint64_t collidersMade = 0;

float Area(const Convex& shape) {
    // A polygon has radius 0, and the single corner of a circle gives the loop nothing to do, so
    // one sum serves both. Polygons are cut into a fan of triangles from corner 0: a 2 by 1 box
    // adds 1 and 1.
    float area = PI * shape.radius * shape.radius;
    for (int i = 1; i + 1 < shape.count; ++i) {
        area += Cross(shape.corners[i] - shape.corners[0], shape.corners[i + 1] - shape.corners[0]) / 2;
    }
    return area;
}

Convex InFrame(const Convex& shape, Vec2 position, const b2Rot& rotation) {
    Convex local{.count = shape.count, .radius = shape.radius};
    for (int i = 0; i < shape.count; ++i) {
        // The origins are subtracted first, so that large coordinates cancel before the small
        // corner offsets are added.
        local.corners[i] = FromBox2D(b2MulT(rotation, ToBox2D(shape.origin - position + shape.corners[i])));
        local.normals[i] = FromBox2D(b2MulT(rotation, ToBox2D(shape.normals[i])));
    }
    return local;
}

/// Mirroring renumbers the corners of a shape that it leaves as it was.
bool IsAlike(const Convex& a, const Convex& b) {
    if (a.count != b.count || std::abs(a.radius - b.radius) > FIXTURE_TOLERANCE) return false;
    // Tries each corner of `b` as the partner of corner 0. A box mirrored left to right, for
    // example, matches at shift 2. Two empty shapes never match, since the loop does not run.
    for (int shift = 0; shift < a.count; ++shift) {
        int i = 0;
        while (i < a.count && Distance(a.corners[i], b.corners[(i + shift) % a.count]) <= FIXTURE_TOLERANCE) ++i;
        if (i == a.count) return true;
    }
    return false;
}

/// Filled by hand: b2PolygonShape::Set welds close corners, and aborts when too few are left.
b2PolygonShape ToPolygon(const Convex& shape) {
    b2PolygonShape polygon;
    polygon.m_count = shape.count;
    for (int i = 0; i < shape.count; ++i) {
        polygon.m_vertices[i] = ToBox2D(shape.corners[i]);
        polygon.m_normals[i] = ToBox2D(shape.normals[i]);
        polygon.m_centroid += ToBox2D(shape.corners[i] / static_cast<float>(shape.count));
    }
    return polygon;
}

// NaN and values out of range become 0, as do negative ones.
float Coefficient(float value) { return IsInRange(value) ? std::max(value, 0.0f) : 0; }

}  // namespace

ColliderProxy::ColliderProxy(Collider& component) : owner(component), order(++collidersMade) {}

ColliderProxy& ColliderProxy::Of(b2Fixture& fixture) {
    // Relies on CreateFixture having stored the proxy in the user data.
    return *reinterpret_cast<ColliderProxy*>(fixture.GetUserData().pointer);
}

void ColliderProxy::Enter() {
    // Set before Reshape, because OnPoseChanged ignores a proxy that is not in the world.
    isInWorld = true;
    PhysicsSystem::Current().colliders.Add(*this, seat);
    owner.Object().Watch(*this);
    Reshape();
}

void ColliderProxy::Leave() {
    // Cleared before Unbind, whose closing OnPoseChanged would otherwise put the proxy back on the
    // stale-shapes roster.
    isInWorld = false;
    ++life;
    Unbind();
    owner.Object().Unwatch(*this);
    PhysicsSystem& system = PhysicsSystem::Current();
    system.colliders.Remove(seat);
    system.staleShapes.Remove(staleShapeSeat);
    system.staleFixtures.Remove(staleFixtureSeat);
    system.index.Remove(entry);
}

void ColliderProxy::Reshape() {
    needsShape = true;
    OnPoseChanged();
}

void ColliderProxy::Unbind() {
    // Comes before the body is let go, since DestroyFixture still has to tell the body to reweigh.
    DestroyFixture();
    if (body) body->Detach(*this);
    body = nullptr;
    isBound = false;
    OnPoseChanged();
}

void ColliderProxy::OnPoseChanged() {
    if (isInWorld) PhysicsSystem::Current().staleShapes.Add(*this, staleShapeSeat);
}

void ColliderProxy::UpdateShape() {
    const Affine& space = owner.Object().ToWorld();
    const glm::mat2 newAxes(space.axes);
    // Moving the origin alone is enough only for a shape that has corners, with unchanged axes and
    // an origin in range. An empty shape is asked for anew each time, as its cause may have gone.
    if (needsShape || newAxes != axes || shape.IsEmpty() || !IsInRange(Vec2(space.origin))) {
        shape = owner.Shape();
        axes = newAxes;
        needsShape = false;
    } else {
        shape.origin = space.origin;
    }

    PhysicsSystem& system = PhysicsSystem::Current();
    if (shape.IsEmpty()) {
        system.index.Remove(entry);
    } else {
        system.index.Place(*this, entry, owner.Object().Layer(), shape.Bounds());
    }
    // Done for an empty shape, too, so that UpdateFixture takes its old fixture away.
    system.staleFixtures.Add(*this, staleFixtureSeat);
}

void ColliderProxy::UpdateFixture() {
    // Triggers are bound as well, although they get no fixture: the contact tracker reads their
    // body to tell what can move.
    if (!isBound) Bind();
    if (owner.IsTrigger() || shape.IsEmpty()) return DestroyFixture();

    // Without a body the frame is the shape's own origin, unrotated, which is where PlaceAnchor
    // puts the anchor. A plain move then leaves `local` as it was, and the fixture survives. With
    // a body, only movement relative to it makes a difference.
    const Convex local =
        body ? InFrame(shape, body->Position(), body->Rotation()) : InFrame(shape, shape.origin, b2Rot(0));
    if (!fixture || owner.Material() != fixtureMaterial || !IsAlike(local, fixtureShape)) {
        DestroyFixture();
        // Returning here also skips WakeNeighbours, which needs a fixture.
        if (Area(local) < MIN_SOLID_AREA) return;
        CreateFixture(body ? body->Simulated() : PlaceAnchor(), local);
    } else if (!body) {
        PlaceAnchor();
    }
    if (!body || !body->IsDynamic()) WakeNeighbours();
}

const std::vector<ColliderProxy::Listener>& ColliderProxy::Listeners() {
    // The list is gathered again only after another listener has been made or Bind has reset the
    // mark. Users test the Ref in each entry before they call its hooks.
    if (listenersAsOf == ContactListener::madeCount) return listeners;
    listenersAsOf = ContactListener::madeCount;
    listeners.clear();
    const auto gather = [this](const SceneObject& object) {
        for (const auto& hooks : object.GetAll<ContactListener>()) listeners.push_back({hooks.As<Component>(), hooks});
    };
    gather(owner.Object());
    // A body on the collider's own object would add the same listeners twice.
    if (body && &body->Object() != &owner.Object()) gather(body->Object());
    return listeners;
}

void ColliderProxy::Bind() {
    const Ref<RigidBody> found = owner.Body();
    body = found && found->IsRunning() ? &BodyProxy::Of(*found) : nullptr;
    if (body) body->Attach(*this);
    // Set even when no running body was found, so that the search is not repeated until Unbind.
    isBound = true;
    listenersAsOf = 0;
}

b2Body& ColliderProxy::PlaceAnchor() {
    if (!anchor) {
        const b2BodyDef fixedBody;
        anchor.reset(PhysicsSystem::Current().simulation.CreateBody(&fixedBody));
    }
    anchor->SetTransform(ToBox2D(shape.origin), 0);
    return *anchor;
}

void ColliderProxy::CreateFixture(b2Body& holder, const Convex& local) {
    const b2PolygonShape polygon = ToPolygon(local);
    b2CircleShape circle;
    circle.m_p = ToBox2D(local.corners[0]);
    circle.m_radius = local.radius;

    b2FixtureDef definition;
    definition.shape = local.IsPolygon() ? static_cast<const b2Shape*>(&polygon) : &circle;
    definition.friction = Coefficient(owner.Material().friction);
    definition.restitution = Coefficient(owner.Material().bounciness);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // Box2D copies the shape, so the polygon and circle may live on the stack.
    fixture.reset(holder.CreateFixture(&definition));
    fixtureShape = local;
    fixtureMaterial = owner.Material();
    if (body) body->Reweigh();
}

void ColliderProxy::DestroyFixture() {
    if (fixture && body) body->Reweigh();
    // Destroying a Box2D body destroys its fixtures with it, so the fixture must go before its
    // anchor.
    fixture.reset();
    anchor.reset();
}

/// Box2D lets bodies sleep on when what they rest on is teleported, or when something appears inside them.
void ColliderProxy::WakeNeighbours() const {
    struct Waker final : b2QueryCallback {
        bool ReportFixture(b2Fixture* found) override {
            if (found->GetBody()->GetType() == b2_dynamicBody) found->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    b2Body& holder = *fixture->GetBody();
    // The contact list reaches bodies that touched the holder before it moved; the query below
    // reaches those near its new place.
    for (const b2ContactEdge* edge = holder.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    holder.GetWorld()->QueryAABB(&waker, ToBox2D(shape.Bounds()));
}

}  // namespace Varnel
