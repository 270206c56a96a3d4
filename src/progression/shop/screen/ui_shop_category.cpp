/*
 * Moves through the shop's categories and tells the panel which one is current, so that its items
 * can be shown. The first category is announced at the start, before anyone is in the shop; after
 * that the machine rests until a player arrives. Clicks and held controls then become requests,
 * each handled by a state that moves one step and returns. Leaving is a request too, so the player
 * is let go only between moves.
 */
#include "progression/shop/screen/ui_shop_category.h"

#include "player/guy/guy.h"
#include "progression/shop/screen/ui_shop_manager.h"

namespace Varnel::Game {
namespace {

constexpr std::string_view CATEGORY_PREFIX = "c_";
constexpr size_t NAME_PIECE = 2;

}  // namespace

VARNEL_REGISTER(UIShopCategory);

void UIShopCategory::Describe(Type<UIShopCategory>& type) {
    type.Setting("clickProperty", &UIShopCategory::clickProperty)
        .Readable("state", &UIShopCategory::states)
        .Readable("currentCategoriesIndex", &UIShopCategory::currentCategoriesIndex)
        .Operation("OnButtonClickUp", &UIShopCategory::OnButtonClickUp)
        .Operation("OnButtonClickDown", &UIShopCategory::OnButtonClickDown);
}

void UIShopCategory::OnGuyInShop(Guy& guy) { CurrentGuy = &guy; }

void UIShopCategory::HideShowArrow() const {
    arrows.Show(HasCategory(currentCategoriesIndex - 1), HasCategory(currentCategoriesIndex + 1));
}

void UIShopCategory::ShowCurrentItem() const {
    const auto panel = UIShopManager::instance();
    if (panel && !categories.empty()) panel->OnCategorySelected(categories[currentCategoriesIndex].Name);
}

void UIShopCategory::OnFirstFrame() {
    for (const Ref<SceneObject>& child : Object().Children()) {
        // "c_0_weapons" splits into "c", "0" and "weapons", and the third piece becomes the name.
        // "c_0" has only two pieces and is skipped.
        const std::vector<std::string_view> pieces = Split(child->Name(), "_");
        if (child->Name().starts_with(CATEGORY_PREFIX) && pieces.size() > NAME_PIECE) {
            categories.push_back({child, std::string(pieces[NAME_PIECE])});
        }
    }
    arrows.Find(Object(), "arrow_up", "arrow_down");
    states.Restart(&UIShopCategory::StFirstItem);
    HideShowArrow();
}

State UIShopCategory::StFirstItem() {
    ShowCurrentItem();
    co_return states.SetState(&UIShopCategory::StIdle);
}

State UIShopCategory::StIdle() {
    HideShowArrow();
    while (!CurrentGuy) co_yield true;
    states.SetState(&UIShopCategory::StGuyInShop);
}

State UIShopCategory::StGuyInShop() {
    HideShowArrow();
    States::StateMethod requested;
    while (!(requested = TakeRequest())) co_yield true;
    states.SetState(requested);
}

State UIShopCategory::StGoUp() {
    // The move comes once, before the wait, so holding the control down does not run through the
    // list.
    Move(ShopArrows::previous);
    while (IsUpHeld()) co_yield true;
    states.SetState(&UIShopCategory::StGuyInShop);
}

State UIShopCategory::StGoDown() {
    Move(ShopArrows::next);
    while (IsDownHeld()) co_yield true;
    states.SetState(&UIShopCategory::StGuyInShop);
}

// Leaving goes before any move. If both buttons were clicked, up is taken now and the click on
// down stays set for a later call.
States::StateMethod UIShopCategory::TakeRequest() {
    if (std::exchange(msgGuyOut, false)) {
        CurrentGuy = nullptr;
        return &UIShopCategory::StIdle;
    }
    if (std::exchange(msgClickUp, false) || IsUpHeld()) return &UIShopCategory::StGoUp;
    if (std::exchange(msgClickDonwn, false) || IsDownHeld()) return &UIShopCategory::StGoDown;
    return nullptr;
}

// The way is -1 or 1 and is added to the index as it is. With three categories, a step on from
// index 2 would give 3, which HasCategory refuses, so neither the selection nor the arrow changes.
// The old category is switched off before the index moves, because afterwards it could no longer
// be found by it.
void UIShopCategory::Move(ShopArrows::Way way) {
    if (!HasCategory(currentCategoriesIndex + way)) return;
    categories[currentCategoriesIndex].gObject->SetActive(false);
    currentCategoriesIndex += way;
    categories[currentCategoriesIndex].gObject->SetActive(true);
    ShowCurrentItem();
    Start(arrows.ShowArrowBig(way, clickProperty));
}

bool UIShopCategory::IsUpHeld() const { return CurrentGuy && CurrentGuy->IsControlUp(); }
bool UIShopCategory::IsDownHeld() const { return CurrentGuy && CurrentGuy->IsControlDown(); }

}  // namespace Varnel::Game
