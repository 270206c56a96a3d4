#pragma once

#include <optional>

#include "weapons/bullets/bullet_base.h"

namespace Varnel::Game {

struct BulletHit {
    Ref<Collider> collider;
    Vec2 position{0};
};

/// A bullet that flies straight, testing the way ahead before each move. Its child "bullets_0" draws it.
class NormalBullet : public BulletBase {
public:
    static constexpr std::string_view BULLET_SPRITE = "bullets_0";

    static void Describe(Type<NormalBullet>& type);

    Vec3 Direction() const override { return heading; }
    void SetDirection(Vec3 value) override;
    void SetRotateToDirectionMove(Vec3 value) override;

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

    /// Each shot's speed, in units a second, and its life, in seconds, are drawn between these.
    float speed = 5;
    float speedMin = 1;
    float liveTime = 2;
    float liveTimeMin = 1;
    /// The radius.
    float hitRay = 0.35f;
    /// The effects of an impact that has no other, and of the end of its life. Like `explosionGround`, they have to
    /// return themselves to the pool.
    Template explosionUnit;
    Template explosionElse;

protected:
    void OnEnable() override;
    void OnStep() override { Fly(StepAhead()); }

    /// Sorts what the bullet has touched. None means that it flies on.
    virtual std::optional<BulletHit> TypeImpact(Collider& collider, Vec2 hitPoint);

    /// One physics step's way along the direction.
    Vec3 StepAhead() const { return heading * currentSpeed * Time::STEP; }
    /// Ends the bullet, if its life is spent or something is in the way, or else moves it. Answers whether it moved.
    bool Fly(Vec3 way, bool canHit = true);
    /// Deals the hit, if there is one, and answers whether that has ended the bullet.
    bool CollisionTypeTest(const std::optional<BulletHit>& hit, Vec2 velocitySpeed);
    /// Hurts what the bullet flies through. No one is credited.
    void Graze(SceneObject& victim, Vec2 hitPoint) const;
    void SetSpriteRotation(Vec3 value);
    LayerMask Targets() const;
    Vec2 BackPoint() const { return Position() - heading * hitRay; }

    Vec3 heading{0};

private:
    std::optional<BulletHit> CheckCollision(Vec2 dSpeed);
    void SetSpriteScale(Vec3 value);

    float currentLiveTime = 0;
    float currentSpeed = 0;
};

/// A bullet that flies on through units, and hurts each in every step that it spends inside.
class ManyDeathBullet : public NormalBullet {
private:
    std::optional<BulletHit> TypeImpact(Collider& collider, Vec2 hitPoint) override;
};

}  // namespace Varnel::Game
