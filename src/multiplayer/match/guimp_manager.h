#pragma once

#include "multiplayer/match/guimp_winner.h"
#include "ui/pause/ui_pause_level.h"

namespace Varnel::Game {

/// The versus HUD. Its children "UIMP_P..." are the slots' panels, in order, and "UIMP_DM_End" is the winner screen.
class GUIMPManager : public SingleTemp<GUIMPManager>, public IVersusHud, public IMatchStart {
public:
    /// Logs and answers none for a slot without a panel.
    Ref<IVersusPanel> PanelOf(int playerNumber) const override;
    void OnShowWinner() override;
    /// Once an animator has been found, it is the answer to every name.
    Ref<Animator> FideStart(std::string_view name) override;

private:
    void OnCreate() override;

    VersusPanels mPlayers;
    Ref<GUIMPWinner> winner;
    Ref<Animator> fideStart;
};

}  // namespace Varnel::Game
