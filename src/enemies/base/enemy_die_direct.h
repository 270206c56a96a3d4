#pragma once

#include "enemies/base/enemy.h"

namespace Varnel::Game {

/// An enemy whose death effect fits the kind of blow that killed it.
class EnemyDieDirect : public Enemy {
public:
    /// The scales that mirror a picture and that leave it as drawn. Pictures are drawn facing left, so it is
    /// SCALE_LEFT that makes one face right.
    static inline const Vec3 SCALE_LEFT{-1, 1, 1};
    static inline const Vec3 SCALE_RIGHT{1, 1, 1};
    /// The scales of a sheet-animated body for each facing.
    static inline const Vec3 SPRITE_SCALE_LEFT{2, 2, 1};
    static inline const Vec3 SPRITE_SCALE_RIGHT{-2, 2, 1};

    static void Describe(Type<EnemyDieDirect>& type);

    void OnHit(const OptionalHit& message) override;
    void DestroyMe() override;

    void OnCheck(Checker& checker) const override;

    /// The pooled death effects by hit type. Any may be missing.
    Template diePrefabNormal;
    Template diePrefabExplo;
    Template diePrefabFire;
    Template diePrefabTouch;
    Template diePrefabCrush;
    Template diePrefabTransform;
    Template diePrefabCut;
    /// Seconds for which a death effect is shown.
    float timeDie = 4;
    /// Turns the hit particle and most death effects toward the blow.
    bool DieDirection = true;
    /// Turns them by mirroring rather than in the picture's plane.
    bool changeZtoY = false;

protected:
    void ShowHitParticle(const HitMessage& message) override;
    /// The turn toward `hitMsg`.
    virtual Quat HitDirection() const;
    /// The turn toward the facing.
    virtual Quat EnemyDirection() const;

    /// The latest blow; none after HitDestroy.
    OptionalHit hitMsg;

private:
    Quat DirectionalRotation() const { return DieDirection ? HitDirection() : NO_ROTATION; }
    const Template& DeathTemplate(HitType type) const;
    Quat DeathRotation(HitType type) const;
};

}  // namespace Varnel::Game
