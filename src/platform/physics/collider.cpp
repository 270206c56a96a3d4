/*
 * Holds the settings of the colliders and works out their shapes in the world, while a proxy owned
 * by each collider deals with the physics system. Enabling and disabling enter and leave through
 * the proxy, and each setter stores its value before telling the proxy to reshape. Box, circle and
 * polygon differ in their Shape, which is built afresh from the object's current transform on each
 * call. Bounds, Contains and the outline all rest on that call, so they show where the object
 * stands now rather than where the simulation last had it.
 */
#include "platform/physics/collider.h"

#include "platform/physics/collider_proxy.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/outline.h"
#include "platform/scene/checker.h"

namespace Varnel {

VARNEL_REGISTER(Collider);
VARNEL_REGISTER(BoxCollider);
VARNEL_REGISTER(CircleCollider);
VARNEL_REGISTER(PolygonCollider);
VARNEL_REGISTER(BoxCollider3D);

void PhysicsMaterial::Describe(Type<PhysicsMaterial>& type) {
    type.Setting("friction", &PhysicsMaterial::friction).Setting("bounciness", &PhysicsMaterial::bounciness);
}

void Collider::Describe(Type<Collider>& type) {
    type.Setting("offset", &Collider::offset)
        .Setting("isTrigger", &Collider::isTrigger)
        .Setting("material", &Collider::material);
}

// The proxy is the first member, so offset, isTrigger and material are not yet initialised when
// its constructor receives this reference, and Shape cannot be called yet.
Collider::Collider() : proxy(std::make_unique<ColliderProxy>(*this)) {}

// Defined here because the header only declares ColliderProxy, and unique_ptr needs the complete
// type to delete it.
Collider::~Collider() = default;

// The value is not compared with the old one, so setting an equal offset still causes a reshape.
// The other setters do the same.
void Collider::SetOffset(Vec2 value) {
    offset = value;
    OnSettingChanged();
}

void Collider::SetTrigger(bool value) {
    isTrigger = value;
    OnSettingChanged();
}

void Collider::SetMaterial(const PhysicsMaterial& value) {
    material = value;
    OnSettingChanged();
}

// Climbs from the collider's own object to the root. A disabled body is passed over, so the
// collider then belongs to the next enabled one above, or to none.
Ref<RigidBody> Collider::Body() const {
    for (const SceneObject* holder = &Object(); holder; holder = holder->Parent()) {
        const Ref<RigidBody> body = holder->Get<RigidBody>();
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

Rect Collider::Bounds() const {
    const Convex shape = Shape();
    // An empty shape still gives a usable box: one of no size at Position(), with the offset left
    // out.
    return shape.IsEmpty() ? Rect::Around(Position(), {0, 0}) : shape.Bounds();
}

// The point is treated as a shape of its own, so one just outside the edge, by up to TOUCHING_GAP,
// counts as contained.
bool Collider::Contains(Vec2 worldPoint) const { return Gap(Convex::Point(worldPoint), Shape()) <= TOUCHING_GAP; }

void Collider::OnOutline(Outline& outline) const {
    if (!IsRunning()) return;
    const Convex shape = Shape();
    const Color color = isTrigger ? Colors::YELLOW : Colors::GREEN;
    if (shape.IsPolygon()) {
        for (int i = 0; i < shape.count; ++i) {
            // Corners are stored relative to the shape's origin, which has to be added back to
            // both ends.
            outline.Line(shape.origin + shape.corners[i], shape.origin + shape.corners[shape.Next(i)], color);
        }
    } else if (!shape.IsEmpty()) {
        // A shape that is neither a polygon nor empty is a circle, with its centre in the first
        // corner.
        outline.Circle(shape.origin + shape.corners[0], shape.radius, color);
    }
}

void Collider::OnEnable() { proxy->Enter(); }

void Collider::OnDisable() { proxy->Leave(); }

void Collider::OnSettingChanged() { proxy->Reshape(); }

void BoxCollider::Describe(Type<BoxCollider>& type) { type.Base<Collider>().Setting("size", &BoxCollider::size); }

void BoxCollider::SetSize(Vec2 value) {
    size = value;
    OnSettingChanged();
}

Convex BoxCollider::Shape() const { return Convex::Box(Offset(), size, Object().ToWorld()); }

void CircleCollider::Describe(Type<CircleCollider>& type) {
    type.Base<Collider>().Setting("radius", &CircleCollider::radius);
}

void CircleCollider::SetRadius(float value) {
    radius = value;
    OnSettingChanged();
}

Convex CircleCollider::Shape() const { return Convex::Circle(Offset(), radius, Object().ToWorld()); }

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
    type.Base<Collider>().Setting("points", &PolygonCollider::points);
}

void PolygonCollider::OnCheck(Checker& checker) const {
    const std::vector<Vec2> hull = HullOf(points);
    // A differing count means the hull has dropped a point: with 0 0, 4 0, 4 2 and 3 1, the last
    // lies inside the triangle, so three corners remain of four and the check fails. Offset and
    // pose play no part here.
    if (hull.size() != points.size() || Convex::Polygon(hull, {}).IsEmpty()) {
        checker.Fail(*this, "the points must be the three to eight corners of a convex shape");
    }
}

Convex PolygonCollider::Shape() const {
    std::vector<Vec2> hull = HullOf(points);
    // Convex::Polygon takes no offset, unlike Box and Circle, so it is added here, before the
    // transform, and turns with the object.
    for (Vec2& corner : hull) corner += Offset();
    return Convex::Polygon(hull, Object().ToWorld());
}

void BoxCollider3D::Describe(Type<BoxCollider3D>& type) {
    type.NotPlaced().Setting("center", &BoxCollider3D::center).Setting("size", &BoxCollider3D::size);
}

}  // namespace Varnel
