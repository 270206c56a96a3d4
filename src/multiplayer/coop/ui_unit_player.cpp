/*
 * Keeps one co-op player's HUD panel in step with that player. OnCreate builds the fuel, shoes,
 * cloner and grenade views from the panel's children; after that their setters forward each value
 * to the view, so a report that arrives before OnCreate is lost rather than stored. The face and
 * the dead mark have no view: they are looked up by path at each call.
 */
#include "multiplayer/coop/ui_unit_player.h"

#include "multiplayer/common/children.h"

namespace Varnel::Game {

namespace {

constexpr std::string_view FACES = "UICO_Player";
constexpr std::string_view DEAD_MARK = "UICO_Player/dead";

}  // namespace

VARNEL_REGISTER(UIUnitPlayer);

std::optional<UICloner> UICloner::Build(const SceneObject& parent) {
    const auto unit = parent.Find("UICO_GotCloner");
    // A panel may lack this child: it then gets no view, and SetClonerActive does nothing.
    if (!unit) return std::nullopt;
    UICloner view;
    view.img = unit->Require("img");
    return view;
}

void UICloner::SetIsVisible(bool isShown) const {
    if (img) img->SetActive(isShown);
}

void UIUnitPlayer::ListNeeds(Needs& needs) const {
    Component::ListNeeds(needs);
    needs.AddShownInPlay(Object());
}

void UIUnitPlayer::Describe(Type<UIUnitPlayer>& type) {
    type.Readable("playerID", &UIUnitPlayer::playerID).Readable("isDead", &UIUnitPlayer::isDead);
}

void UIUnitPlayer::SetPlayerID(int character) {
    id = character;
    if (const auto faces = Require(FACES)) ShowOnlyChild(*faces, character);
}

bool UIUnitPlayer::isDead() const {
    // The mark's own active flag is the whole record of death: ShowDead writes it and this reads
    // it back. A panel without the mark counts as alive.
    const auto mark = Find(DEAD_MARK);
    return mark && mark->IsActiveSelf();
}

void UIUnitPlayer::SetClonerActive(bool isActive) const {
    if (uiCloner) uiCloner->SetIsVisible(isActive);
}

void UIUnitPlayer::SetFuelCount(int count) {
    if (uiFuel) uiFuel->SetFuelCount(count);
}

void UIUnitPlayer::SetShoesShow(bool isShown) {
    if (uiShoes) uiShoes->SetShow(isShown);
}

void UIUnitPlayer::SetShoesJumpCount(int count) {
    if (uiShoes) uiShoes->SetJumpCount(count);
}

void UIUnitPlayer::SetShoes(bool isShown, int jumpCount) {
    SetShoesShow(isShown);
    SetShoesJumpCount(jumpCount);
}

void UIUnitPlayer::SetGrenadeCount(int count) {
    if (uiGrenade) uiGrenade->SetCount(count);
}

void UIUnitPlayer::OnCreate() {
    uiFuel = UIFuel::Build(Object(), "UICO_Fuel");
    uiShoes = UIShoes::Build(Object(), "UICO_Boots");
    uiCloner = UICloner::Build(Object());
    uiGrenade = UIGrenade::Build(Object());
}

void UIUnitPlayer::ShowDead(bool isShown) const {
    if (const auto mark = Require(DEAD_MARK)) mark->SetActive(isShown);
}

}  // namespace Varnel::Game
