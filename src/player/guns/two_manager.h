#pragma once

#include <string>

#include "player/gear/guy_gear.h"

namespace Varnel::Game {

class GunsManager;
class IWeaponCrate;
class ThrowedGun;

/// A player's weapon holder: two hand slots and one for a super gun, which takes both hands.
class TwoManager : public GuyGear {
public:
    static void Describe(Type<TwoManager>& type);

    /// With both hands full, they take turns to swap their gun.
    void TakeNewGun(ThrowedGun& pickup);
    /// Gives a hand one of the guns that the crew owns, if there is any. The crate may be none.
    void OnRandomWeapon(Ref<IWeaponCrate> boxGun);
    void OnThrowAll();
    /// How many slots hold a gun.
    int anyActiveCount() const;
    /// Follows the body's animation.
    void SetAnim(Guy& guy);

    // The object name of the gun in each slot, for checkpoints; empty for none.
    std::string ActiveGunNameA() const;
    std::string ActiveGunNameB() const;
    std::string ActiveGunNameBig() const;
    void SetActiveGunNameA(const std::string& name);
    void SetActiveGunNameB(const std::string& name);
    void SetActiveGunNameBig(const std::string& name);

    /// From a press that has thrown a gun away until its release.
    bool isThrowNow = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnEnable() override;

    /// The hand that the next gun goes to.
    GunsManager& NextHand() const;
    void MakeReady(const GunsManager& hand);
    /// Selects the movement profile that goes with having just filled that slot.
    void SelectHoldOf(const GunsManager& slot);
    Routine ThrowUntilReleased();
    Routine AwaitRelease();
    /// Answers whether there was a gun to throw.
    bool ThrowOneGun();

    Ref<GunsManager> gunManager1;
    Ref<GunsManager> gunManager2;
    Ref<GunsManager> superGunManager;
    /// With both hands full, the next gun goes to the first.
    bool addToOne = true;
    /// From a throw press until its release, even through a time switched off.
    bool isTryThrowGun = false;
};

}  // namespace Varnel::Game
