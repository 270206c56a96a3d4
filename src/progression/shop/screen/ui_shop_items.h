#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/states.h"
#include "progression/shop/screen/shop_arrows.h"

namespace Varnel::Game {

class Guy;

/// The shop's carousel, which left and right page through. Its child "units" holds a group of items for each
/// category, named like it.
class UIShopItems : public Component {
public:
    /// One category's items, of which one is active at a time. It is never empty.
    class Units {
    public:
        explicit Units(SceneObject& group);

        const std::string& Name() const { return centralUnit->Name(); }
        void SetActiveUnit(bool isActive);
        bool isLeft() const { return currentIndexUnit == 0; }
        bool isRight() const { return currentIndexUnit + 1 == allUnits.size(); }

        void SetFirstElement();
        // False at that end of the row.
        bool GoLeft();
        bool GoRight();
        void ResetItems() { SetFirstElement(); }

    private:
        void TurnTo(size_t index);

        Ref<SceneObject> centralUnit;
        std::vector<Ref<SceneObject>> allUnits;
        size_t currentIndexUnit = 0;
    };

    static void Describe(Type<UIShopItems>& type);

    /// The player in the shop, or none.
    Ref<Guy> CurrentGuy() const { return guy; }
    /// A while after it is set to none, the carousel turns back to its first item.
    void SetCurrentGuy(Ref<Guy> shopper);

    /// A name that no group has changes nothing.
    void OnCategorySelected(const std::string& name) { msgSelected = name; }
    void OnButtonClickLeft() { msgClickLeft = true; }
    void OnButtonClickRight() { msgClickRight = true; }
    void HideShowArrow() const;

private:
    void OnFirstFrame() override;
    void OnFrame() override { states.Step(); }

    State StIdle();
    State StGoLeft();
    State StGoRight();
    State StSelectedCategory();

    States::StateMethod TakeRequest();
    /// Below 0 for left, above for right.
    float HeldDirection() const;
    Routine ResetLater();

    ArrowClick clickProperty;

    std::vector<Units> units;
    /// One of `units`; null until a category has been selected.
    Units* currentUnit = nullptr;
    ShopArrows arrows;
    Ref<Guy> guy;
    std::optional<std::string> msgSelected;
    bool msgClickLeft = false;
    bool msgClickRight = false;
    States states{this};
};

}  // namespace Varnel::Game
