/*
 * Sells one item of the shop through a small state machine that is stepped every frame. Each time
 * the item is enabled, it starts as already bought, for sale or too expensive, with the matching
 * parts shown. Only the state for sale listens for a request; buying then takes the coins, records
 * the item, tells the panel and starts the flourish as a routine of its own. The other states wait
 * until the item is enabled again.
 */
#include "progression/shop/screen/current_buy.h"

#include "platform/animation/animator.h"
#include "platform/ui/widgets.h"
#include "player/guy/guy.h"
#include "progression/shop/screen/ui_shop_items.h"
#include "progression/shop/screen/ui_shop_manager.h"
#include "progression/shop/shop_manager.h"

namespace Varnel::Game {
namespace {

constexpr std::string_view CAROUSEL = "../../..";
constexpr std::string_view FLOURISH = "buy_showonce";
constexpr std::string_view FLOURISH_END_STATE = "End";
constexpr float FLOURISH_POLL_SECONDS = 0.4f;

void SetShown(SceneObject* part, bool isShown) {
    if (part) part->SetActive(isShown);
}

}  // namespace

void CurrentBuy::Describe(Type<CurrentBuy>& type) {
    type.Setting("price", &CurrentBuy::price)
        .Readable("state", &CurrentBuy::states)
        .Readable("BuyType", &CurrentBuy::BuyType)
        .Operation("OnButtonPress", &CurrentBuy::OnButtonPress);
}

void CurrentBuy::OnCheck(Checker& checker) const {
    if (const auto flourish = Find<Animator>(FLOURISH)) flourish->Expect(checker, {}, {FLOURISH_END_STATE});
}

void CurrentBuy::OnEnable() {
    // A press left over from the last time the item was shown must not buy it now.
    msgPressBuy = false;
    const auto shop = ShopManager::instance();
    if (shop && IsOwned(*shop)) {
        SetShown(buyShow, false);
        Enter(&CurrentBuy::StAlreadyBought, {.imgOn = true, .gotIt = true});
    } else {
        GoIdleOrAvailable();
    }
}

void CurrentBuy::GoIdleOrAvailable() {
    const auto shop = ShopManager::instance();
    // The exact amount is enough: at a price of 50, 50 coins offer the item and 49 do not.
    if (shop && shop->allCollectedCoints() >= price) {
        Enter(&CurrentBuy::StIdle, {.imgOn = true, .buy = true, .price = true});
    } else {
        Enter(&CurrentBuy::StNotAvailable, {.imgOff = true, .price = true});
    }
}

// Fields that the caller leaves out of the look are false, so the parts of the previous state
// disappear without being named.
void CurrentBuy::Enter(States::StateMethod state, const Look& look) {
    Show(look);
    states.Restart(state);
}

State CurrentBuy::StIdle() {
    while (!TakeBuyRequest()) co_yield true;
    states.SetState(&CurrentBuy::StBuyShow);
}

State CurrentBuy::StBuyShow() {
    Show({.imgOn = true, .gotIt = true});
    // Payment and record share a step, because paging on stops this machine.
    ShopManager& shop = *ShopManager::instance();
    // The call that credits a finished run's coins also takes payment: a price of 50 adds -50.
    shop.OnAddedCoins(-price);
    Record(shop);
    if (const auto panel = UIShopManager::instance()) panel->OnBuy();
    Start(ShowBuy());
    co_return states.SetState(&CurrentBuy::StBuyed);
}

State CurrentBuy::StBuyed() { co_return states.SetState(&CurrentBuy::StBuyedUntil); }

State CurrentBuy::StBuyedUntil() {
    while (true) co_yield true;
}

State CurrentBuy::StAlreadyBought() {
    while (true) co_yield true;
}

State CurrentBuy::StNotAvailable() {
    while (true) co_yield true;
}

void CurrentBuy::TakeImgs() {
    imgOn = Require("image_ON");
    imgOff = Require("image_OFF");
    gotIt = Require("got_it");
    buy = Require("buy");
    buyShow = Require(FLOURISH);
    // The text is written once, at creation, so a later change of the price does not reach the
    // label. The label's object is kept so that Show can hide it.
    if (const auto label = Require<UiText>("price")) {
        label->text = ToText(price);
        priceTxt = &label->Object();
    }
}

void CurrentBuy::Show(const Look& look) const {
    SetShown(imgOn, look.imgOn);
    SetShown(imgOff, look.imgOff);
    SetShown(buy, look.buy);
    SetShown(priceTxt, look.price);
    SetShown(gotIt, look.gotIt);
}

// The press is used up before the player is looked for, so one made with nobody in the shop is
// dropped, not saved for the next visitor.
bool CurrentBuy::TakeBuyRequest() {
    const bool isPressed = std::exchange(msgPressBuy, false);
    const auto carousel = Find<UIShopItems>(CAROUSEL);
    const Ref<Guy> guy = carousel ? carousel->CurrentGuy() : nullptr;
    return guy && (isPressed || guy->IsControlJump());
}

Routine CurrentBuy::ShowBuy() {
    const Ref<Animator> flourish = buyShow ? buyShow->Require<Animator>() : nullptr;
    if (!flourish || flourish->IsInState(FLOURISH_END_STATE)) co_return;
    buyShow->SetActive(true);
    // The state is polled, so the flourish can stay up to about 0.4 seconds past its end: one that
    // ends after 1 second is hidden at the third poll, at about 1.2.
    do {
        co_await Wait(FLOURISH_POLL_SECONDS);
    } while (!flourish->IsInState(FLOURISH_END_STATE));
    buyShow->SetActive(false);
}

}  // namespace Varnel::Game
