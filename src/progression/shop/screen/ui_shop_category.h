#pragma once

#include <string>
#include <vector>

#include "core/state/states.h"
#include "progression/shop/screen/shop_arrows.h"

namespace Varnel::Game {

class Guy;

/// The shop's list of categories, which up and down move through. A category is a child named "c_<n>_<name>", and
/// only the current one is active.
class UIShopCategory : public Component {
public:
    static void Describe(Type<UIShopCategory>& type);

    void OnGuyInShop(Guy& guy);
    void OnGuyOut() { msgGuyOut = true; }
    void OnButtonClickUp() { msgClickUp = true; }
    void OnButtonClickDown() { msgClickDonwn = true; }
    void HideShowArrow() const;
    /// Has the carousel show the current category's items.
    void ShowCurrentItem() const;

private:
    struct Category {
        Ref<SceneObject> gObject;
        std::string Name;
    };

    void OnFirstFrame() override;
    void OnFrame() override { states.Step(); }

    State StFirstItem();
    State StIdle();
    State StGuyInShop();
    State StGoUp();
    State StGoDown();

    States::StateMethod TakeRequest();
    void Move(ShopArrows::Way way);
    bool HasCategory(int index) const { return index >= 0 && index < std::ssize(categories); }
    bool IsUpHeld() const;
    bool IsDownHeld() const;

    ArrowClick clickProperty;

    std::vector<Category> categories;
    int currentCategoriesIndex = 0;
    ShopArrows arrows;
    Ref<Guy> CurrentGuy;
    bool msgGuyOut = false;
    bool msgClickUp = false;
    bool msgClickDonwn = false;
    States states{this};
};

}  // namespace Varnel::Game
