/*
 * Runs the shop panel as a two-state machine that is stepped once a frame. Arrivals, departures
 * and the exit button reach it as markers and stored refs in `states`. StIdle waits for a guy to
 * come in; StGuyInShop opens the panel for that guy, stays until the guy is out, then closes it
 * and goes back. The pause lock outlives the visit: Open takes it, and StIdle gives it up only
 * once the animator is in its hidden state.
 */
#include "progression/shop/screen/ui_shop_manager.h"

#include "input/touch/v_control.h"
#include "platform/animation/animator.h"
#include "platform/ui/widgets.h"
#include "player/guy/guy.h"
#include "progression/services.h"
#include "progression/shop/screen/shop_trigger.h"
#include "progression/shop/screen/ui_shop_category.h"
#include "progression/shop/screen/ui_shop_items.h"
#include "progression/shop/shop_manager.h"

namespace Varnel::Game {
namespace {

constexpr std::string_view SHOW = "show";
constexpr std::string_view HIDDEN_STATE = "UI_Shop_idle";

// Markers and slots of the machine.
constexpr std::string_view GUY = "guy";
constexpr std::string_view TRIGGER = "trigger";
constexpr std::string_view GUY_OUT = "guy out";
constexpr std::string_view CLOSE_SHOP = "clouse-shop";

// Moves a ref out of the machine's storage, so a second take of the same key gives null unless it
// was stored anew.
template <class T>
Ref<T> TakeStored(States& states, std::string_view key) {
    return states.GetStorageAndClean<Ref<T>>(key).value_or(nullptr);
}

}  // namespace

VARNEL_REGISTER(UIShopManager);

void UIShopManager::Describe(Type<UIShopManager>& type) {
    type.Readable("state", &UIShopManager::states)
        .Readable("IsOpen", &UIShopManager::IsOpen)
        .Readable("IsShopHide", &UIShopManager::IsShopHide)
        .Operation("OnButtonExit", &UIShopManager::OnButtonExit)
        .Operation("OnBuy", &UIShopManager::OnBuy)
        .Operation("OnCategorySelected", &UIShopManager::OnCategorySelected);
}

// The items learn of the guy at once, while the panel itself opens only when StIdle next sees the
// marker.
void UIShopManager::OnGuyInShop(Guy& guy, ShopTrigger& sTrigger) {
    if (uiItems) uiItems->SetCurrentGuy(&guy);
    states.SetMarkerBool(GUY, true);
    states.SetStorage(GUY, Ref(&guy));
    states.SetStorage(TRIGGER, Ref(&sTrigger));
}

void UIShopManager::OnGuyOutShop(Guy& guy) {
    states.SetMarkerBool(GUY_OUT, true);
    states.SetStorage(GUY_OUT, Ref(&guy));
}

void UIShopManager::OnButtonExit() { states.SetMarkerBool(CLOSE_SHOP, true); }

void UIShopManager::OnBuy() {
    const auto shop = ShopManager::instance();
    if (shop && currentCash) currentCash->text = ToText(shop->allCollectedCoints());
}

void UIShopManager::OnCategorySelected(const std::string& name) {
    if (uiItems) uiItems->OnCategorySelected(name);
}

bool UIShopManager::IsShopHide() const { return anims && anims->IsInState(HIDDEN_STATE); }

void UIShopManager::OnCheck(Checker& checker) const {
    if (const auto panel = Get<Animator>()) panel->Expect(checker, {SHOW}, {HIDDEN_STATE});
}

void UIShopManager::OnCreate() {
    SingleTemp::OnCreate();
    // The base call may leave this object destroyed, and such a panel must not become the
    // provider.
    if (IsDestroyed()) return;
    provider<IShopPanel> = this;
    uiCategory = Require<UIShopCategory>("Main/Category");
    uiItems = Require<UIShopItems>("Main/Items");
    currentCash = Require<UiText>("Main/Cash_Counter");
    anims = Require<Animator>();
}

void UIShopManager::OnFirstFrame() {
    OnBuy();
    // Open and Close use these three unchecked, so without one of them the machine never starts.
    // The coin counter is optional.
    if (uiCategory && uiItems && anims) states.Restart(&UIShopManager::StIdle);
}

State UIShopManager::StIdle() {
    // Drops what the last visit left behind, such as an exit press that came as the guy was
    // leaving.
    states.CleanMarker();
    states.CleanStorage();
    while (!states.GetMarkerBoolAndClean(GUY)) {
        if (isLockingPause && IsShopHide()) {
            isLockingPause = false;
            LockPause(false);
        }
        co_yield true;
    }
    states.SetState(&UIShopManager::StGuyInShop);
}

State UIShopManager::StGuyInShop() {
    const Ref<Guy> guy = TakeStored<Guy>(states, GUY);
    const Ref<ShopTrigger> entrance = TakeStored<ShopTrigger>(states, TRIGGER);
    if (guy) Open(*guy);
    while (guy && !HasLeft(guy)) {
        if (states.GetMarkerBoolAndClean(CLOSE_SHOP)) {
            // The button does not close the panel by itself: the guy is told, and the panel stays
            // until a GUY_OUT marker arrives.
            guy->OnShopButtonExit();
            while (!states.GetMarkerBoolAndClean(GUY_OUT)) co_yield true;
            break;
        }
        co_yield true;
    }
    states.SetState(&UIShopManager::StIdle);
    Close(entrance);
}

void UIShopManager::Open(Guy& guy) {
    guy.OnShopIn();
    uiCategory->OnGuyInShop(guy);
    anims->SetBool(SHOW, true);
    if (const auto touchPanel = VControl::instance()) touchPanel->OnHideOn2();
    isLockingPause = true;
    LockPause(true);
}

void UIShopManager::Close(ShopTrigger* entrance) {
    if (const auto touchPanel = VControl::instance()) touchPanel->OnHideOff2();
    if (entrance) entrance->OnGuyShopOut();
    uiCategory->OnGuyOut();
    uiItems->SetCurrentGuy(nullptr);
    anims->SetBool(SHOW, false);
}

// The marker is consumed even when another guy set it, so that guy's exit is ignored and the wait
// goes on.
bool UIShopManager::HasLeft(const Guy* guy) {
    return states.GetMarkerBoolAndClean(GUY_OUT) && TakeStored<Guy>(states, GUY_OUT) == guy;
}

}  // namespace Varnel::Game
