/*
 * Copies the interactable flag from one button to another every frame, so a different value
 * written to buttonShop is soon overwritten.
 */
#include "progression/storehouse/fx_unlock_shop.h"

namespace Varnel::Game {

VARNEL_REGISTER(FxUnlockShop);

void FxUnlockShop::Describe(Type<FxUnlockShop>& type) {
    type.Setting("buttonShop", &FxUnlockShop::buttonShop).Setting("buttonToObserv", &FxUnlockShop::buttonToObserv);
}

void FxUnlockShop::OnFrame() {
    if (buttonShop && buttonToObserv) buttonShop->interactable = buttonToObserv->interactable;
}

}  // namespace Varnel::Game
