#pragma once

#include "enemies/crates/box.h"

namespace Varnel::Game {

/// A crate that falls through the units under it and kills them. It rests on other crates until it is armed, which two
/// seconds of rest do for good; from then on it crushes those too. Without gravity it kills what it is moved onto.
class BoxCrush : public Box {
public:
    static void Describe(Type<BoxCrush>& type);

    void OnCheck(Checker& checker) const override;

    /// Units a second.
    float fallSpeedMax = 7;
    /// The pooled effect of a landing that bounces, its seconds, and its offset from the crusher.
    Template showGroundHit;
    float showGroundHitTime = 5;
    Vec2 showGroundHitPosition{0};
    /// Armed from the start.
    bool crushOnInitFall = false;
    /// No landing bounces until the crusher has rested on something.
    bool isFirstNoShake = true;

protected:
    State StFall() override;
    /// What a crusher without gravity does to a unit that it finds under itself.
    virtual void PressOn(UnitBase& unit) { Kill(unit, HitType::Crush); }

private:
    void OnCreate() override;
    bool CanSettleOn(const SceneObject& support) const override;

    State StIdle() override;
    State StNoGravity() override;
    State StShakeGround();
    /// Lands on `found` and answers true, or crushes it.
    bool IsStoppedBy(SceneObject& found);

    /// Armed.
    bool firstStoped = false;
    bool firstNotShake = false;
};

}  // namespace Varnel::Game
