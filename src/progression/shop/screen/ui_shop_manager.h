#pragma once

#include <string>

#include "core/state/singleton.h"
#include "core/state/states.h"
#include "player/services/progress.h"

namespace Varnel {
class Animator;
class UiText;
}  // namespace Varnel

namespace Varnel::Game {

class ShopTrigger;
class UIShopCategory;
class UIShopItems;

/// The shop's panel. Its child "Main" holds "Category", "Items" and "Cash_Counter", which have to stay active while
/// the panel is hidden. The player who opened it stands still and steers it.
class UIShopManager : public SingleTemp<UIShopManager>, public IShopPanel {
public:
    static void Describe(Type<UIShopManager>& type);

    void OnGuyInShop(Guy& guy, ShopTrigger& sTrigger);
    void OnGuyOutShop(Guy& guy) override;
    void OnButtonExit();
    /// Refreshes the coin counter, which follows no other change.
    void OnBuy();
    void OnCategorySelected(const std::string& name);

    bool IsShopHide() const override;
    bool IsOpen() const { return states == &UIShopManager::StGuyInShop; }

    void OnCheck(Checker& checker) const override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { states.Step(); }

    State StIdle();
    State StGuyInShop();

    void Open(Guy& guy);
    void Close(ShopTrigger* entrance);
    bool HasLeft(const Guy* guy);

    Ref<UIShopCategory> uiCategory;
    Ref<UIShopItems> uiItems;
    Ref<UiText> currentCash;
    Ref<Animator> anims;
    /// The key that leaves the shop also asks for the pause.
    bool isLockingPause = false;
    States states{this};
};

}  // namespace Varnel::Game
