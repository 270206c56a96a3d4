/*
 * Feeds the co-op panels and decides when deaths end the level. A panel belongs to the player
 * whose id it carries, and NOBODY marks a free one; GuySayHello hands panels out, and the other
 * calls find theirs by id and do nothing for a player without one. Deaths go into a queue that
 * GuyFindToResurrect empties from the front. Once the queue is as long as the number of taken
 * panels, the level fades out and loads again.
 */
#include "multiplayer/coop/co_op_hud.h"

#include "core/common/utils.h"
#include "core/loading/fx_loader_view.h"
#include "core/loading/names.h"
#include "multiplayer/common/children.h"
#include "multiplayer/container_mulit_player.h"
#include "platform/scene/checker.h"
#include "player/guy/guy.h"

namespace Varnel::Game {

VARNEL_REGISTER(CoOpHud);

namespace GameUI {
namespace {

constexpr std::string_view ALL_DIE = "allDie";
constexpr float MOURNING_SECONDS = 1;
constexpr float FADE_POLL_SECONDS = 0.25f;

}  // namespace

void UIPlayersManager::Describe(Type<UIPlayersManager>& type) {
    type.Base<GUIManager>()
        .Setting("fade", &UIPlayersManager::fade)
        .Readable("isSomeoneDies", &UIPlayersManager::isSomeoneDies)
        .Readable("cashCount", &UIPlayersManager::cashCount);
}

void UIPlayersManager::GuySayHello(Guy& guy) {
    // Looking for NOBODY finds the first free panel. When all are taken, the player goes without
    // one, and a death of that player is not counted either.
    const Ref<UIUnitPlayer> panel = PanelOf(UIUnitPlayer::NOBODY);
    if (!panel) return;
    panel->SetPlayerID(guy.id);
    panel->Object().SetActive(true);
}

void UIPlayersManager::GuyDie(Guy& guy) {
    const Ref<UIUnitPlayer> panel = PanelOf(guy.id);
    if (!panel) return;
    panel->GuyDie();
    guyDies.push_back(&guy);
    const auto taken =
        std::ranges::count_if(uiPlayers, [](auto each) { return each->playerID() != UIUnitPlayer::NOBODY; });
    // With two panels taken, the first death gives 2 against 1 and play goes on; the second gives
    // 2 against 2 and starts the reload. A revival in between shortens the queue again.
    if (taken == std::ssize(guyDies)) Start(ReloadLevel());
}

void UIPlayersManager::GuyFindToResurrect(Vec3 position) {
    if (guyDies.empty()) return;
    Guy& guy = *guyDies.front();
    const Ref<UIUnitPlayer> panel = PanelOf(guy.id);
    if (!panel) return;
    panel->GuyResurrect();
    guy.OnCoOpResurrect(position);
    // Leaves the queue last, so isSomeoneDies() still holds while the player is being revived.
    guyDies.pop_front();
}

void UIPlayersManager::SetClonerActive(Guy& guy, bool isActive) {
    if (const auto panel = PanelOf(guy.id)) panel->SetClonerActive(isActive);
}

void UIPlayersManager::SetFuelCount(Guy& guy, int count) {
    if (const auto panel = PanelOf(guy.id)) panel->SetFuelCount(count);
}

void UIPlayersManager::SetGrenadeCount(Guy& guy, int count) {
    if (const auto panel = PanelOf(guy.id)) panel->SetGrenadeCount(count);
}

void UIPlayersManager::SetShoesShow(Guy& guy, bool isShown) {
    if (const auto panel = PanelOf(guy.id)) panel->SetShoesShow(isShown);
}

void UIPlayersManager::SetShoesJumpCount(Guy& guy, int count) {
    if (const auto panel = PanelOf(guy.id)) panel->SetShoesJumpCount(count);
}

// The amount is read back from the text of the coin view, not from a counter, so whatever writes
// that text sets the cash.
int UIPlayersManager::cashCount() const { return uiCach ? Parsed<int>(uiCach->Text()) : 0; }

void UIPlayersManager::OnCheck(Checker& checker) const {
    if (!fade) return checker.Fail(*this, "it needs a fade");
    fade->Expect(checker, {ALL_DIE}, {LEVEL_FADE_DARK});
}

void UIPlayersManager::OnCreate() {
    GUIManager::OnCreate();
    if (IsDestroyed()) return;
    provider<ICoOpCash> = this;
    // Sorted, because PanelOf returns the first match: the names of the panels decide the order in
    // which players get them.
    uiPlayers = SortedByName(Utils::ToList<UIUnitPlayer>(Object()));
}

// As the scene loads, after the managers that outlive it have put the run's coins back, so that the cash is shown
// from the first frame on.
void UIPlayersManager::OnSceneLoaded() {
    const auto party = ContainerMulitPlayer::instance();
    // Cash counts only in the scene it was meant for; elsewhere the level starts at 0. The carried
    // sum is not used up here: with 30 brought along, the level shows 30 again after a reload,
    // unless CarryCash has been called in the meantime.
    const bool isCarriedHere = party && party->nexSceneName == FxLoaderView::currentLevelName();
    SetCachCount(nullptr, isCarriedHere ? party->container.value_or(0) : 0);
}

// The scene is changed only when the fade has reached its dark state, so the cut is not seen.
// Without a fade the loop ends after its first wait, and the level loads after 1.25 s.
Routine UIPlayersManager::ReloadLevel() {
    co_await Wait(MOURNING_SECONDS);
    if (fade) fade->SetBool(ALL_DIE, true);
    do {
        co_await Wait(FADE_POLL_SECONDS);
    } while (fade && !fade->IsInState(LEVEL_FADE_DARK));
    FxLoaderView::LoadScene(FxLoaderView::currentLevelName());
}

Ref<UIUnitPlayer> UIPlayersManager::PanelOf(int playerID) const {
    const auto found = std::ranges::find(uiPlayers, playerID, &UIUnitPlayer::playerID);
    return found != uiPlayers.end() ? *found : nullptr;
}

}  // namespace GameUI

}  // namespace Varnel::Game
