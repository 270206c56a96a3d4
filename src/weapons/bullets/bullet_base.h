#pragma once

#include <vector>

#include "core/common/layers.h"
#include "core/units/hit_message.h"

namespace Varnel::Game {

class Gun;

/// The pooled trail, a FollowBullet, that a bullet draws behind it.
struct ObjectFollow {
    static void Describe(Type<ObjectFollow>& type);

    Template obiect;
    /// From the bullet as it flies to the left.
    Vec3 position{0};
    /// Seconds for which the trail lingers after the bullet is gone.
    float endTime = 2;
};

/// A pooled projectile. Its fields outlast its rests in the pool, so whoever pulls one sets `WhoShoot` and the
/// direction each time.
class BulletBase : public Component {
public:
    static void Describe(Type<BulletBase>& type);

    virtual Vec3 Direction() const { return -Object().Right(); }
    /// For art that faces left and is mirrored to fly right. A projectile that its body moves ignores it.
    virtual void SetDirection(Vec3 /*value*/) {}
    /// The same for art that faces right and is turned along the flight.
    virtual void SetRotateToDirectionMove(Vec3 /*value*/) {}
    /// Where the trail belongs.
    Vec3 FollowPosition() const;

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

    ObjectFollow followMe;
    /// The damage, the push and the kind of a hit.
    int power = 1;
    float hitEnergy = 2;
    HitType hitType = HitType::Standard;
    /// What it can hit.
    LayerList layers;
    /// The effect of an impact on the ground, or of a blast.
    Template explosionGround;

    /// Is never hit, and is credited with the kills.
    Ref<SceneObject> WhoShoot;
    Ref<Gun> GunShoot;
    bool isPlayersFriendly = false;

protected:
    void OnEnable() override;

    HitMessage Blow(Vec2 velocity, Vec2 point) const;
    bool IsShooter(const Collider& collider) const { return &collider.Object() == WhoShoot; }
    Ref<Collider> FirstButShooter(const std::vector<Ref<Collider>>& colliders) const;
    void ReturnToPool();
};

}  // namespace Varnel::Game
