#pragma once

#include "level/pickups/gift.h"

namespace Varnel::Game {

/// Money for the current run, taken by any player within its radius.
class CoinGift : public Gift {
public:
    /// With two different ends the value is drawn, and the effect's child of that number is shown.
    struct CoinValue {
        static void Describe(Type<CoinValue>& type);

        int from = 0;
        int to = 0;
    };

    static void Describe(Type<CoinGift>& type);

    void OnResurrection() override;
    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

    float radius = 1;
    /// Pooled; it may be none.
    Template showWhenCollect;
    CoinValue value;

protected:
    virtual void AddCollectionCoins(int coins);

private:
    void OnFirstFrame() override { isOnOffer = true; }
    void OnFrame() override;
    bool isGuyRange() const;
    void ShowCollect(int coins) const;
};

/// Money that goes straight into the shop's stored total.
class CoinShopGift : public CoinGift {
    void AddCollectionCoins(int coins) override;
};

}  // namespace Varnel::Game
