/*
 * Refreshes storehouse displays from the shop and achievement managers by polling: KeepPresenting
 * runs Present, waits, and repeats until IsComplete. The managers are looked up anew in each pass,
 * so one that appears late is picked up.
 */
#include "progression/storehouse/presenters.h"

#include "platform/render/text.h"
#include "progression/achievements/achieve_local.h"
#include "progression/shop/shop_manager.h"

namespace Varnel::Game {

VARNEL_REGISTER(FxTxtMeshCashCount);
VARNEL_REGISTER(FxShowCollectedGuns);
VARNEL_REGISTER(FxFurnishingShow);
VARNEL_REGISTER(FxShowAchievement);

namespace {

constexpr float PASS_INTERVAL_SECONDS = 2;

}  // namespace

// Only children that this pass switches on are counted; those already active are passed over
// before `isOwned` is asked.
int Presenter::ShowChildren(const std::function<bool(const std::string&)>& isOwned) const {
    int count = 0;
    for (const Ref<SceneObject>& child : Object().Children()) {
        if (!child || child->IsActiveSelf() || !isOwned(child->Name())) continue;
        child->SetActive(true);
        ++count;
    }
    return count;
}

Routine Presenter::KeepPresenting() {
    // Completion is tested after the wait, so there is at least one pass.
    do {
        Present();
        co_await Wait(PASS_INTERVAL_SECONDS);
    } while (!IsComplete());
}

void FxTxtMeshCashCount::Present() {
    const Ref<ShopManager> shop = ShopManager::instance();
    const Ref<TextMesh> label = Get<TextMesh>();
    if (shop && label) label->text = std::to_string(shop->allCollectedCoints());
}

void FxShowCollectedGuns::Present() {
    const Ref<ShopManager> shop = ShopManager::instance();
    if (shop) ShowChildren([&shop](const std::string& name) { return shop->IsCheckGun(name); });
}

void FxFurnishingShow::Present() {
    const Ref<ShopManager> shop = ShopManager::instance();
    // Adds up over the passes: with four inactive children, 1 shown now and 3 later make 4, and
    // the polling ends.
    if (shop) shownCount += ShowChildren([&shop](const std::string& name) { return shop->IsFurnishing(name); });
}

void FxShowAchievement::Present() {
    if (const auto local = AchieveLocal::instance()) {
        ShowChildren([&local](const std::string& name) { return local->IsAchievementExist(name); });
    }
}

}  // namespace Varnel::Game
