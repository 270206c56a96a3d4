#pragma once

#include "core/state/states.h"
#include "player/gear/guy_gear.h"

namespace Varnel::Game {

/// Throws a grenade from its child "left" or "right" when an empty-handed player presses throw.
class Grenade : public GuyGear {
public:
    static void Describe(Type<Grenade>& type);

    int currentThrowCount() const { return count; }
    /// Tells the HUD.
    void SetCurrentThrowCount(int value);
    bool isThrowCount() const { return count > 0; }
    bool isThrow() const { return state == &Grenade::StThrow; }

    /// A full refill.
    void OnTakeGreanades() { OnTakeGrenades(throwCount); }
    void OnTakeGrenades(int taken);
    /// A versus match with grenades refills them; anywhere else they are lost.
    void ResetWhenGuyDie();
    void ThrowGrenade();

    void OnCheck(Checker& checker) const override;

    bool isActive = false;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { state.Step(); }

    State StStart();
    State StLoadThrows();
    State StWait();
    State StIdle();
    State StThrow();

    bool WantsToThrow() const;
    bool IsAtRelease() const;
    /// If the wearer is dead, resets the grenades and goes to wait for its rebirth.
    bool LeaveIfDead();

    /// Pooled, with a body and a BulletBase.
    Template bullet;
    /// The frame index of the throwing clip at which the grenade leaves the hand.
    int cageThrow = 2;
    float throwSpeed = 2;
    float throwSpeedY = 0.5f;
    int throwCount = 3;

    int count = 0;
    Ref<SceneObject> pointLeft;
    Ref<SceneObject> pointRight;
    States state{this};
};

}  // namespace Varnel::Game
