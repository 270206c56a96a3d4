#pragma once

#include <string>

#include "level/pickups/box_gift.h"
#include "player/pickups/collect.h"
#include "player/services/crates.h"
#include "weapons/crates.h"

namespace Varnel::Game {

/// Gives a fuelled jetpack, and closes again when the jetpack lets go of it.
class BoxJetPack : public BoxGift, public IJetPackCrate {
public:
    static void Describe(Type<BoxJetPack>& type);

    Supply JetPackSupply() const override { return {fuelCount, isNoRespawn, smoke, throwJet}; }
    Vec2 CratePosition() const override { return Position(); }
    void OnTrigger(Collider& player, int fuel) override;
    void OnCloseAgain() override;

    void OnCheck(Checker& checker) const override;

    int fuelCount = 5;
    Template throwJet;
    /// The child that is the closed picture.
    std::string spriteName = "i_jetpack";
    Template smoke;
    bool isNoRespawn = false;
    /// Above 0, it is given in place of `fuelCount` at every later opening.
    int newFuelCount = -1;

private:
    void OnCreate() override { SetOpenCloseObjects(spriteName); }
    void OnBoxOpen(Collider& opener) override;
    void HandOver(Collider& opener);

    /// The player whose jetpack a checkpoint put back, until the crate's opening for it.
    Ref<Collider> handedOverTo;
};

/// Gives a random gun of those that the crew owns. In multi-player games it closes again once that gun is gone.
class BoxWeapon : public BoxGift, public IWeaponCrate {
public:
    void OnStillBeOpen() override { supportWait = RECLOSE_COUNT; }

private:
    static constexpr int RECLOSE_COUNT = 3;

    void OnFirstFrame() override { SetOpenCloseObjects("crate_gun"); }
    void OnBoxOpen(Collider& opener) override;
    Routine WaitForNextClose();

    int supportWait = 0;
};

/// Loads the co-op cloner of a player whose cloner is empty.
class BoxResurrection : public ICollect {
    bool OnActionTake(Collider& player) override;
};

}  // namespace Varnel::Game
