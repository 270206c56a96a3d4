#pragma once

#include "enemies/base/enemy.h"
#include "player/services/crates.h"

namespace Varnel::Game {

/// A hazard that hurts a player at every frame in which he is inside its box or circle collider, and that no hit
/// harms. The area is taken at the first frame, and neither turns nor scales with the object.
class EnemyStatic : public Enemy, public IGearProof {
public:
    static void Describe(Type<EnemyStatic>& type);

    void OnHit(const OptionalHit& /*message*/) override {}
    bool IsShoeProof() const override { return ignoreBoots; }
    /// Hurts the unit of a collider that is tagged as a player's. None is ignored.
    void TryKill(Ref<Collider> collider);

    /// Of the blow that it deals.
    int power = 1;
    float force = 1;
    HitType hitType = HitType::Standard;
    /// Kills through a helmet.
    bool instantKill = false;
    /// It cannot be stomped on.
    bool ignoreBoots = true;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Takes a hit as other enemies do.
    virtual void OnBaseHit(const OptionalHit& message) { Enemy::OnHit(message); }

    Vec2 collisionAreaPosition{0};
    Vec2 collisionAreaSize{0};
    float collisionRadius = 0;
    bool isSphere = false;
};

/// A hazard that can be shot to pieces.
class EnemySimpleBox : public EnemyStatic {
public:
    static void Describe(Type<EnemySimpleBox>& type);

    void OnHit(const OptionalHit& message) override;
    void DestroyMe() override;

    void OnCheck(Checker& checker) const override;

    /// The pooled death effect, whose up axis is laid along the last blow, and the seconds for which it is shown.
    Template diePrefabNormal;
    float timeDie = 4;
    /// Turns the hit particle toward the blow.
    bool DieDirection = true;
    /// Turns it by mirroring rather than in the picture's plane.
    bool changeZtoY = false;

protected:
    void ShowHitParticle(const HitMessage& message) override;
    virtual Quat HitDirection() const;

    OptionalHit hitMsg;
};

}  // namespace Varnel::Game
