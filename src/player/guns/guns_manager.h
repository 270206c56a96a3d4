#pragma once

#include <map>
#include <string>
#include <vector>

#include "player/gear/guy_gear.h"
#include "weapons/guns/gun.h"

namespace Varnel::Game {

class AnimMoveSprite;
class GuyAnim;
class ThrowedGun;

/// One hand of a player. It has an inactive child for every gun that it can hold, and switches one of them on.
/// A gun that leaves the hand becomes a pickup: the pool's entry for that gun's tag.
class GunsManager : public GuyGear {
public:
    static void Describe(Type<GunsManager>& type);

    Ref<Gun> CurrentGun() const { return currentGun; }
    /// Throws the gun that is in hand, even if it is the same.
    void SetCurrentGun(Ref<Gun> gun);
    bool IsActiveGun() const { return currentGun; }
    void ThrowActiveGun() { SetCurrentGun(nullptr); }
    /// The gun's object name; empty for none.
    std::string ActiveGunName() const;
    /// An unknown name changes nothing.
    void SetActiveGunName(const std::string& name);

    /// None if this slot has no such gun.
    Ref<Gun> GetGun(GunsList type) const;
    bool IsGunExist(const ThrowedGun& pickup) const;
    void GunTaken(ThrowedGun& pickup);
    /// Those of the crew's guns that this slot can hold.
    std::vector<GunsList> OwnedGuns() const;
    /// Takes one of them: if there is a choice, neither the one in hand nor `excludeGun`.
    void OnRandomWeapon(Ref<IWeaponCrate> boxGun, Ref<Gun> excludeGun);

    /// Bobs in step with the body.
    void OnAnimationAbsolutely(const GuyAnim& body);

    void OnOutline(Outline& outline) const override;

    /// Where a thrown gun starts, from the slot. It is not mirrored.
    Vec2 gunThrowPosition{0};
    /// Its launch, backward and up, in sixes of units a second.
    Vec2 gunThrowDirectionAndSpeed{0, 1};
    /// Its spin, in thousands of degrees a second.
    float rotationSpeed = 1;
    /// Throws forward.
    bool isReverseThrow = false;

private:
    void OnCreate() override;
    virtual bool HoldsSuperGuns() const { return false; }

    void ThrowGun(std::string_view tag);
    /// -1 or 1: the side that thrown guns fly to.
    float ThrowSide() const;
    Vec2 ThrowHeading() const;
    void LinkToCrate(Gun& gun, Ref<IWeaponCrate> box) const;

    std::map<GunsList, Ref<Gun>> guns;
    Ref<Gun> currentGun;
    Ref<AnimMoveSprite> spriteAnim;
};

/// The slot for the guns that take both hands.
class SuperGunManager : public GunsManager {
private:
    bool HoldsSuperGuns() const override { return true; }
};

}  // namespace Varnel::Game
