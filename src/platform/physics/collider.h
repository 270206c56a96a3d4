#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace Varnel {

class ColliderProxy;
class RigidBody;
struct Convex;

struct PhysicsMaterial {
    static void Describe(Type<PhysicsMaterial>& type);

    bool operator==(const PhysicsMaterial&) const = default;

    float friction = 0.4f;
    float bounciness = 0;
};

/// A shape on its object's layer. It belongs to the nearest RigidBody on or above its object; without one it is
/// static and follows the object. Disable the component to take the shape out of the world.
class Collider : public Component {
public:
    /// Settings: offset, isTrigger, material.
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    const PhysicsMaterial& Material() const { return material; }
    void SetMaterial(const PhysicsMaterial& value);

    Ref<RigidBody> Body() const;
    /// The world box around the shape, also while it is disabled.
    Rect Bounds() const;
    bool Contains(Vec2 worldPoint) const;

    void OnOutline(Outline& outline) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnSettingChanged() override;

private:
    friend class ColliderProxy;

    /// In the world, as the object stands now.
    virtual Convex Shape() const = 0;

    std::unique_ptr<ColliderProxy> proxy;
    Vec2 offset{0};
    bool isTrigger = false;
    PhysicsMaterial material;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);

private:
    Convex Shape() const override;

    Vec2 size{1, 1};
};

class CircleCollider : public Collider {
public:
    static void Describe(Type<CircleCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    Convex Shape() const override;

    float radius = 0.5f;
};

/// A convex shape of three to eight corners, for ramps: points="0 0, 4 0, 4 2".
class PolygonCollider : public Collider {
public:
    static void Describe(Type<PolygonCollider>& type);

    void OnCheck(Checker& checker) const override;

private:
    Convex Shape() const override;

    std::vector<Vec2> points;
};

/// A box in three dimensions. It describes a volume and collides with nothing.
class BoxCollider3D : public Component {
public:
    static void Describe(Type<BoxCollider3D>& type);

    Vec3 center{0};
    Vec3 size{1};
};

struct Collision {
    /// The other side's collider.
    Ref<Collider> collider;
    Vec2 point{0};
    /// Points from the other collider toward ours.
    Vec2 normal{0};
    /// The other side's velocity less ours, before the impact.
    Vec2 relativeVelocity{0};
};

/// A component that also derives from this hears of the contacts of its object's colliders, and of those of a body on
/// its object, after each physics step: Enter in the first step of a contact, Stay in each later one.
class ContactListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    ContactListener() { ++madeCount; }
    ~ContactListener() = default;

private:
    friend class ColliderProxy;

    /// Tells colliders when to look for their listeners again.
    static inline uint64_t madeCount = 0;
};

}  // namespace Varnel
