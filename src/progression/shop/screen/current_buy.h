#pragma once

#include "core/state/states.h"
#include "platform/scene/component.h"

namespace Varnel::Game {

class ShopManager;

VARNEL_ENUM(CategoryType, weapons, furnishing, schematics);

/// An item of the shop's carousel, three levels below it: shows what it costs and sells it.
/// Whether it can be bought is decided anew each time it is shown, and only then.
class CurrentBuy : public Component {
public:
    static void Describe(Type<CurrentBuy>& type);

    virtual CategoryType BuyType() const { return CategoryType::weapons; }
    void OnButtonPress() { msgPressBuy = true; }

    void OnCheck(Checker& checker) const override;

    int price = 0;

protected:
    /// Which of the item's children show.
    struct Look {
        bool imgOn = false;
        bool imgOff = false;
        bool buy = false;
        bool price = false;
        bool gotIt = false;
    };

    void OnCreate() override { TakeImgs(); }
    void OnEnable() override;

    virtual bool IsOwned(const ShopManager&) const { return false; }
    /// Adds the item to the shop's document and saves that.
    virtual void Record(ShopManager&) const {}
    virtual void GoIdleOrAvailable();
    void Enter(States::StateMethod state, const Look& look);

private:
    void OnFrame() override { states.Step(); }

    State StIdle();
    State StBuyShow();
    State StBuyed();
    State StBuyedUntil();
    State StAlreadyBought();
    State StNotAvailable();

    void TakeImgs();
    void Show(const Look& look) const;
    bool TakeBuyRequest();
    Routine ShowBuy();

    Ref<SceneObject> imgOn;
    Ref<SceneObject> imgOff;
    Ref<SceneObject> gotIt;
    Ref<SceneObject> buy;
    Ref<SceneObject> buyShow;
    Ref<SceneObject> priceTxt;
    bool msgPressBuy = false;
    States states{this};
};

}  // namespace Varnel::Game
