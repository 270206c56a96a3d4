/*
 * Pays out coins when a player comes within the radius. `OnFrame` settles the amount once, so the
 * number shown and the sum credited agree, then shuts the gift down until `OnResurrection`. The
 * two gifts differ only in `AddCollectionCoins`, which credits either the map or the shop.
 */
#include "level/pickups/coin_gift.h"

#include "core/common/layers.h"
#include "core/common/utils.h"
#include "core/pool/pool_manager.h"
#include "platform/render/outline.h"
#include "progression/map/map_manager.h"
#include "progression/shop/shop_manager.h"

namespace Varnel::Game {

namespace {

constexpr float EFFECT_SECONDS = 2;

Routine ShowForAWhile(Ref<SceneObject> effect, Ref<SceneObject> number) {
    const PoolLease lease(effect);
    if (number) number->SetActive(true);
    co_await Wait(EFFECT_SECONDS);
    // Hidden before the effect goes back, so that its next use does not show an old number beside
    // the new one.
    if (number) number->SetActive(false);
    lease.Push();
}

}  // namespace

void CoinGift::CoinValue::Describe(Type<CoinValue>& type) {
    type.Setting("from", &CoinValue::from).Setting("to", &CoinValue::to);
}

void CoinGift::Describe(Type<CoinGift>& type) {
    type.Setting("radius", &CoinGift::radius)
        .Setting("showWhenCollect", &CoinGift::showWhenCollect)
        .Setting("value", &CoinGift::value)
        .Readable("IsActive", &CoinGift::IsActive)
        .Operation("OnResurrection", &CoinGift::OnResurrection);
}

void CoinGift::OnFrame() {
    if (!isGuyRange()) return;
    const int coins = value.from == value.to ? value.from : Utils::RandomRange(value.from, value.to);
    ShowCollect(coins);
    AddCollectionCoins(coins);
    isOnOffer = false;
    // This is what prevents a second payout, as `OnFrame` does not look at `isOnOffer`.
    SetEnabled(false);
    Object().SetActive(false);
}

bool CoinGift::isGuyRange() const {
    return Physics::OverlapCircle(Position(), radius, LayersManager::LAYER_MASK_PLAYER);
}

void CoinGift::ShowCollect(int coins) const {
    const Ref<PoolManager> pool = PoolManager::Instance();
    const Ref<SceneObject> effect = pool ? pool->Pull(showWhenCollect, Position()) : nullptr;
    // Runs on the pool because this gift deactivates itself in the same frame, while the effect
    // has two seconds to go. A drawn value of 7 shows the child named "7"; a fixed value shows
    // none.
    if (effect) pool->Start(ShowForAWhile(effect, value.from == value.to ? nullptr : effect->Find(ToText(coins))));
}

void CoinGift::AddCollectionCoins(int coins) {
    if (const auto map = MapManager::instance()) map->OnCollectCoins(coins);
}

void CoinGift::OnResurrection() {
    Object().SetActive(true);
    SetEnabled(true);
    isOnOffer = true;
}

void CoinGift::OnOutline(Outline& outline) const { outline.Circle(Position(), radius, Colors::GREY); }

void CoinGift::OnCheck(Checker& checker) const { PoolManager::Expect(checker, *this, showWhenCollect); }

void CoinShopGift::AddCollectionCoins(int coins) {
    const auto shop = ShopManager::instance();
    if (!shop) return;
    shop->OnAddedCoins(coins);
    // Saved at each pickup, so the new total does not wait for a later save.
    shop->Save();
}

VARNEL_REGISTER(CoinGift);
VARNEL_REGISTER(CoinShopGift);

}  // namespace Varnel::Game
