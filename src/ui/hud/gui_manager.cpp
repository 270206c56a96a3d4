/*
 * Builds the HUD's views from the children of its own object and passes each report of a count or
 * of the boots on to the matching view. On creation it makes itself the provider of IHud.
 */
#include "ui/hud/gui_manager.h"

namespace Varnel::Game {

VARNEL_REGISTER(GUIManager);

Ref<Animator> GUIManager::FideStart(std::string_view name) {
    if (!fideStart) fideStart = Find<Animator>(name);
    return fideStart;
}

void GUIManager::SetCachCount(Guy*, int count) {
    if (uiCach) uiCach->SetText(ToText(count));
}

void GUIManager::SetFuelCount(Guy&, int count) {
    if (uiFuel) uiFuel->SetFuelCount(count);
}

void GUIManager::SetGrenadeCount(Guy&, int count) {
    if (uiGrenade) uiGrenade->SetCount(count);
}

void GUIManager::SetShoesShow(Guy&, bool isShown) {
    if (uiShoes) uiShoes->SetShow(isShown);
}

void GUIManager::SetShoesJumpCount(Guy&, int count) {
    if (uiShoes) uiShoes->SetJumpCount(count);
}

void GUIManager::OnCreate() {
    SingleTemp::OnCreate();
    // If the base call has destroyed this object, it must not become the provider, or reports
    // would go to a dead HUD.
    if (IsDestroyed()) return;
    provider<IHud> = this;
    uiCach = UICach::Build(Object());
    uiFuel = UIFuel::Build(Object());
    uiShoes = UIShoes::Build(Object());
    uiGrenade = UIGrenade::Build(Object());
}

}  // namespace Varnel::Game
