/*
 * Drives the result panels of the level-completed screen through one shared sequence: wait for the
 * screen, wait until the run is stored, show the result, then hide it. The base class owns that
 * state machine and asks the CompletedUI on its parent when to move on; the derived panels supply
 * only what is shown and, for the weapon, what is taken back. Figures are read from MapManager at
 * the moment of showing, so they come from after the run was stored.
 */
#include "ui/completed/result_panels.h"

#include <fmt/format.h>

#include "core/loading/fx_loader_view.h"
#include "progression/map/map_manager.h"
#include "ui/hud/touch_buttons.h"

namespace Varnel::Game {

VARNEL_REGISTER(IUIComplete);
VARNEL_REGISTER(UICompleteCash);
VARNEL_REGISTER(UICompleteBlueprints);
VARNEL_REGISTER(UICompleteWeapons);

namespace {

constexpr std::string_view WEAPON_SHOW = "weapon_show";

}  // namespace

void IUIComplete::Describe(Type<IUIComplete>& type) { type.Readable("state", &IUIComplete::states); }

void IUIComplete::OnFirstFrame() {
    txt = Find<UiText>("count");
    screen = Require<CompletedUI>("..");
    // The states use screen without a check, so they start only when it was found.
    if (screen) states.Restart(&IUIComplete::StIdle);
}

void IUIComplete::ShowCount(std::string text) {
    if (txt) txt->text = std::move(text);
}

State IUIComplete::StIdle() {
    ReleaseTouchButtons();
    while (!screen->isWaitFor()) co_yield true;
    states.SetState(&IUIComplete::StShowResult);
}

State IUIComplete::StShowResult() {
    // The buttons freeze before the wait for the stored run and stay so until StHideResult
    // releases them.
    FreezeTouchButtons();
    while (!screen->IsRunStored()) co_yield true;
    ShowResult();
    while (screen->isComplete()) co_yield true;
    states.SetState(&IUIComplete::StHideResult);
}

State IUIComplete::StHideResult() {
    ReleaseTouchButtons();
    HideResult();
    while (true) co_yield true;
}

void UICompleteCash::ShowResult() {
    const auto map = MapManager::instance();
    ShowCount(ToText(map ? map->coinsCollect() : 0));
}

void UICompleteBlueprints::Describe(Type<UICompleteBlueprints>& type) {
    type.Base<IUIComplete>().Setting("blueprintAllParts", &UICompleteBlueprints::blueprintAllParts);
}

void UICompleteBlueprints::ShowResult() {
    const auto map = MapManager::instance();
    const Map::Xml::Level* level = map ? map->GetLevel(FxLoaderView::currentLevelName()) : nullptr;
    // An unknown level, or one without a blueprint, counts as 0, so with the default total the
    // panel reads "0 / 5".
    const int collected = level && level->blueprint ? level->blueprint->collected() : 0;
    ShowCount(fmt::format("{} / {}", collected, blueprintAllParts));
}

void UICompleteWeapons::OnCheck(Checker& checker) const {
    if (const auto animator = Get<Animator>()) animator->Expect(checker, {WEAPON_SHOW});
}

void UICompleteWeapons::OnFirstFrame() {
    // The base call finds the screen and starts the states; without it this panel would never
    // show.
    IUIComplete::OnFirstFrame();
    anime = Require<Animator>();
}

void UICompleteWeapons::ShowResult() {
    const auto map = MapManager::instance();
    const auto weapon = map ? map->weaponCollect() : std::nullopt;
    // With no gun found, the animator flag stays unset and no picture is switched on.
    if (!weapon) return;
    if (anime) anime->SetBool(WEAPON_SHOW, true);
    // The name comes from a stored document, so it is compared rather than followed as a path.
    for (const auto& picture : Object().Children()) {
        if (picture->Name() == weapon->name) picture->SetActive(true);
    }
}

void UICompleteWeapons::HideResult() {
    if (anime) anime->SetBool(WEAPON_SHOW, false);
}

}  // namespace Varnel::Game
