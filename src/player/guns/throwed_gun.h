#pragma once

#include "core/state/states.h"
#include "platform/scene/component.h"
#include "weapons/crates.h"
#include "weapons/guns_list.h"

namespace Varnel::Game {

/// A gun that lies in the world, thrown away or placed by the level, until a player touches it.
class ThrowedGun : public Component {
public:
    /// Seconds for which the effect of vanishing stays.
    static constexpr float TIME_WAIT_FOR_DESTROY = 3;

    static void Describe(Type<ThrowedGun>& type);

    /// Hands the gun to a player who touches it, and answers whether there was one.
    bool isGuyTake();

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

    GunsList throwedGun = GunsList::heavy;
    /// The radius in which it is picked up.
    float colliSize = 0.5f;
    /// Seconds until it can be picked up, and from then until it vanishes in versus.
    float collectWeaponTime = 0.9f;
    float disappearTime = 10;
    Template disappearObject;
    /// The crate that it came out of, which it keeps open.
    Ref<IWeaponCrate> boxGun;

private:
    void OnEnable() override { states.Restart(&ThrowedGun::StIdle); }
    void OnFrame() override { states.Step(); }

    State StIdle();
    State StWaitForGuy();
    State StTake();
    State StDisappear();
    void ShowVanishing() const;

    States states{this};
};

/// Marks a pickup as the one that a gun is found with. It is not there for a crew that owns the gun already.
class FirstAddGun : public Component {
public:
    void OnTake(const ThrowedGun& gun);

private:
    void OnFirstFrame() override;
};

}  // namespace Varnel::Game
