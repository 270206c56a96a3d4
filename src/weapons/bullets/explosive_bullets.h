#pragma once

#include "weapons/bullets/bullet_base.h"

namespace Varnel::Game {

/// A thrown body that goes off on the first thing it touches, and hurts that one thing. Any blast is up to its
/// effect, which must not return itself to the pool.
class GrenadeBullet : public BulletBase {
public:
    static void Describe(Type<GrenadeBullet>& type);

    GrenadeBullet() { hitType = HitType::Explosion; }

    void OnOutline(Outline& outline) const override;

    float hitRay = 0.35f;
    /// It goes off at the top of its arc.
    bool isExplodeWhenFall = false;

private:
    void OnCreate() override { body = Require<RigidBody>(); }
    void OnFrame() override;
    /// `that` may be none.
    void ShowExplo(Ref<SceneObject> that);

    Ref<RigidBody> body;
};

/// Goes off when something comes near its circle collider, or when its time is up. Its effect must return itself to
/// the pool.
class BarrelBullet : public BulletBase {
public:
    static void Describe(Type<BarrelBullet>& type);

    BarrelBullet() { hitType = HitType::Explosion; }

    /// `that` may be none.
    void Bumm(Ref<SceneObject> that, Vec2 hitPoint);
    void OnOutline(Outline& outline) const override;

    /// Seconds.
    float timeToStay = 5;

private:
    void OnCreate() override { circleColli = Get<CircleCollider>(); }
    void OnEnable() override;
    void OnFrame() override;
    Vec2 Center() const { return circleColli ? Vec2(Position()) + circleColli->Offset() : Vec2(0); }
    float Reach() const;
    Ref<SceneObject> Touched() const;

    Ref<CircleCollider> circleColli;
    float currentTime = 0;
};

}  // namespace Varnel::Game
