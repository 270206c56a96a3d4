/*
 * Waits for a player who holds up in the area, hands that player to the shop panel, and listens
 * again once the panel reports that it has closed. Without a panel it goes straight back to
 * waiting.
 */
#include "progression/shop/screen/shop_trigger.h"

#include "platform/scene/checker.h"
#include "player/guy/guy.h"
#include "progression/shop/screen/ui_shop_manager.h"

namespace Varnel::Game {

VARNEL_REGISTER(ShopTrigger);

void ShopTrigger::Describe(Type<ShopTrigger>& type) {
    type.Setting("trigger", &ShopTrigger::trigger).Readable("state", &ShopTrigger::states);
}

void ShopTrigger::OnOutline(Outline& outline) const { trigger.Draw(outline, Position(), Colors::RED); }

void ShopTrigger::OnCheck(Checker& checker) const {
    const SceneObject* scene = checker.SceneRoot();
    if (scene && !scene->GetInTree<UIShopManager>()) checker.Fail(*this, "the scene has no shop panel");
}

State ShopTrigger::StIdle() {
    while (!(msgGuy = GuyHoldingUpIn(trigger, Position()))) co_yield true;
    states.SetState(&ShopTrigger::StInShop);
}

State ShopTrigger::StInShop() {
    const auto panel = UIShopManager::instance();
    if (panel && msgGuy) {
        panel->OnGuyInShop(*msgGuy, *this);
        while (msgGuy && msgGuy->IsControlUp()) co_yield true;
        // The close message is a flag that stays set until it is read, so closing the panel while
        // up is still held is not missed.
        msgGuy = nullptr;
        while (!std::exchange(msgGuyOut, false)) co_yield true;
    }
    states.SetState(&ShopTrigger::StIdle);
}

}  // namespace Varnel::Game
