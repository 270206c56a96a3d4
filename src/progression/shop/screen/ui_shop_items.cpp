/*
 * Shows one category's items at a time and pages through them. The first frame builds a group of
 * items for each filled child of "units"; a selected name then picks the group that is current.
 * TakeRequest turns that selection, the clicks and the held direction into states, and each of
 * them leads back to idle, which refreshes the arrows on entry.
 */
#include "progression/shop/screen/ui_shop_items.h"

#include <algorithm>

#include "player/guy/guy.h"
#include "progression/shop/screen/ui_shop_manager.h"

namespace Varnel::Game {
namespace {

constexpr float RESET_SECONDS = 2;

}  // namespace

VARNEL_REGISTER(UIShopItems);

UIShopItems::Units::Units(SceneObject& group) : centralUnit(&group), allUnits(group.Children()) {
    for (const Ref<SceneObject>& item : allUnits) item->SetActive(false);
}

// Switching a group off also turns it back to its first item, so a category never reopens in the
// middle of its row.
void UIShopItems::Units::SetActiveUnit(bool isActive) {
    centralUnit->SetActive(isActive);
    SetFirstElement();
}

void UIShopItems::Units::SetFirstElement() { TurnTo(0); }

bool UIShopItems::Units::GoLeft() {
    if (isLeft()) return false;
    TurnTo(currentIndexUnit - 1);
    return true;
}

bool UIShopItems::Units::GoRight() {
    if (isRight()) return false;
    TurnTo(currentIndexUnit + 1);
    return true;
}

// Off comes before on, so turning to the item that is already current still leaves it active.
void UIShopItems::Units::TurnTo(size_t index) {
    allUnits[currentIndexUnit]->SetActive(false);
    currentIndexUnit = index;
    allUnits[currentIndexUnit]->SetActive(true);
}

void UIShopItems::Describe(Type<UIShopItems>& type) {
    type.Setting("clickProperty", &UIShopItems::clickProperty)
        .Readable("state", &UIShopItems::states)
        .Operation("OnCategorySelected", &UIShopItems::OnCategorySelected)
        .Operation("OnButtonClickLeft", &UIShopItems::OnButtonClickLeft)
        .Operation("OnButtonClickRight", &UIShopItems::OnButtonClickRight);
}

void UIShopItems::SetCurrentGuy(Ref<Guy> shopper) {
    guy = shopper;
    if (!guy) Start(ResetLater());
}

void UIShopItems::HideShowArrow() const {
    arrows.Show(currentUnit && !currentUnit->isLeft(), currentUnit && !currentUnit->isRight());
}

void UIShopItems::OnFirstFrame() {
    if (const Ref<SceneObject> groups = Require("units")) {
        for (const Ref<SceneObject>& group : groups->Children()) {
            // An empty group is left out because TurnTo indexes the items without a check. The
            // vector is filled only here, which keeps currentUnit valid: growing it later could
            // move the groups.
            if (group->ChildCount() > 0) units.emplace_back(*group);
        }
    }
    arrows.Find(Object(), "arrow_left", "arrow_right");
    states.Restart(&UIShopItems::StIdle);
}

State UIShopItems::StIdle() {
    HideShowArrow();
    States::StateMethod requested;
    while (!(requested = TakeRequest())) co_yield true;
    states.SetState(requested);
}

State UIShopItems::StGoLeft() {
    if (currentUnit && currentUnit->GoLeft()) Start(arrows.ShowArrowBig(ShopArrows::previous, clickProperty));
    states.SetState(&UIShopItems::StIdle);
    while (HeldDirection() < 0) co_yield true;
}

State UIShopItems::StGoRight() {
    if (currentUnit && currentUnit->GoRight()) Start(arrows.ShowArrowBig(ShopArrows::next, clickProperty));
    states.SetState(&UIShopItems::StIdle);
    while (HeldDirection() > 0) co_yield true;
}

State UIShopItems::StSelectedCategory() {
    const auto group = std::ranges::find(units, *msgSelected, &Units::Name);
    if (group != units.end()) {
        // If the current group is selected again, it goes off and on and ends up active at its
        // first item.
        if (currentUnit) currentUnit->SetActiveUnit(false);
        currentUnit = &*group;
        currentUnit->SetActiveUnit(true);
    }
    // Until this is cleared, TakeRequest would keep choosing this state.
    msgSelected.reset();
    co_return states.SetState(&UIShopItems::StIdle);
}

States::StateMethod UIShopItems::TakeRequest() {
    // A selection needs neither a player nor an open panel, so the first category can appear
    // before anyone enters. Paging needs both.
    if (msgSelected) return &UIShopItems::StSelectedCategory;
    const auto panel = UIShopManager::instance();
    if (!guy || !panel || !panel->IsOpen()) return nullptr;
    // Paging starts only at full deflection: a direction of -0.5 is no request, -1 is one.
    if (std::exchange(msgClickLeft, false) || HeldDirection() <= -1) return &UIShopItems::StGoLeft;
    if (std::exchange(msgClickRight, false) || HeldDirection() >= 1) return &UIShopItems::StGoRight;
    return nullptr;
}

float UIShopItems::HeldDirection() const { return guy ? guy->ControlHorizontal().x : 0; }

Routine UIShopItems::ResetLater() {
    co_await Wait(RESET_SECONDS);
    if (currentUnit) currentUnit->ResetItems();
    // Idle refreshes the arrows only when it is entered, so the jump back to the first item has to
    // do it here.
    HideShowArrow();
}

}  // namespace Varnel::Game
