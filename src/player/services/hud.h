#pragma once

#include "platform/base/maths.h"

namespace Varnel::Game {

class Guy;

/// What the players and their gear report to the level's HUD: `provider<IHud>`.
class IHud {
public:
    virtual void GuySayHello(Guy& guy) = 0;
    /// A co-op player has died and waits for a partner's cloner.
    virtual void GuyDie(Guy& guy) = 0;
    virtual bool isSomeoneDies() const = 0;
    /// Revives, at that point, the player who has waited longest.
    virtual void GuyFindToResurrect(Vec3 position) = 0;
    virtual void SetClonerActive(Guy& guy, bool isActive) = 0;

    /// Coins belong to the run, so there may be no player to name.
    virtual void SetCachCount(Guy* guy, int count) = 0;
    virtual void SetFuelCount(Guy& guy, int count) = 0;
    virtual void SetGrenadeCount(Guy& guy, int count) = 0;
    virtual void SetShoesShow(Guy& guy, bool isShown) = 0;
    virtual void SetShoesJumpCount(Guy& guy, int count) = 0;
    void SetShoes(Guy& guy, bool isShown, int jumpCount) {
        SetShoesShow(guy, isShown);
        SetShoesJumpCount(guy, jumpCount);
    }

protected:
    ~IHud() = default;
};

}  // namespace Varnel::Game
