#pragma once

#include <deque>

#include "level/exits/services.h"
#include "multiplayer/coop/ui_unit_player.h"
#include "ui/hud/gui_manager.h"

namespace Varnel::Game {

namespace GameUI {

/// The co-op HUD: one coin view for all, and a panel among its children for each player. It also queues the dead for
/// the cloner, and reloads the level when nobody is left.
class UIPlayersManager : public GUIManager, public ICoOpCash {
public:
    static void Describe(Type<UIPlayersManager>& type);

    /// Each call takes the next free panel.
    void GuySayHello(Guy& guy) override;
    void GuyDie(Guy& guy) override;
    bool isSomeoneDies() const override { return !guyDies.empty(); }
    void GuyFindToResurrect(Vec3 position) override;
    void SetClonerActive(Guy& guy, bool isActive) override;
    void SetFuelCount(Guy& guy, int count) override;
    void SetGrenadeCount(Guy& guy, int count) override;
    void SetShoesShow(Guy& guy, bool isShown) override;
    void SetShoesJumpCount(Guy& guy, int count) override;
    int cashCount() const override;

    void OnCheck(Checker& checker) const override;

private:
    void OnCreate() override;
    void OnSceneLoaded() override;
    Routine ReloadLevel();
    Ref<UIUnitPlayer> PanelOf(int playerID) const;

    Ref<Animator> fade;
    std::vector<Ref<UIUnitPlayer>> uiPlayers;
    /// Whoever has waited longest comes first.
    std::deque<Ref<Guy>> guyDies;
};

}  // namespace GameUI

/// Its name in scenes, which know no namespaces.
using CoOpHud = GameUI::UIPlayersManager;

}  // namespace Varnel::Game
