/*
 * Offers the versus HUD to the rest of the game through two providers, finds the slots' panels and
 * passes them to the winner screen when asked to show it.
 */
#include "multiplayer/match/guimp_manager.h"

#include "platform/base/log.h"

namespace Varnel::Game {

VARNEL_REGISTER(GUIMPManager);

Ref<IVersusPanel> GUIMPManager::PanelOf(int playerNumber) const {
    if (playerNumber >= 0 && playerNumber < std::ssize(mPlayers)) return mPlayers[static_cast<size_t>(playerNumber)];
    Log::Error("{}: there is no panel for slot {}", Object().Path(), playerNumber);
    return nullptr;
}

void GUIMPManager::OnShowWinner() {
    if (winner) winner->OnShow(mPlayers);
}

Ref<Animator> GUIMPManager::FideStart(std::string_view name) {
    if (!fideStart) fideStart = Find<Animator>(name);
    return fideStart;
}

void GUIMPManager::OnCreate() {
    SingleTemp::OnCreate();
    // The base class may have destroyed this object, which must then not take over the providers.
    if (IsDestroyed()) return;
    provider<IVersusHud> = this;
    provider<IMatchStart> = this;
    for (const Ref<SceneObject>& child : Object().Children()) {
        // The order of the children sets the slot numbers: the first match answers to slot 0.
        if (child->Name().starts_with("UIMP_P")) mPlayers.push_back(child->Get<GUIMPlayer>());
    }
    winner = Require<GUIMPWinner>("UIMP_DM_End");
}

}  // namespace Varnel::Game
