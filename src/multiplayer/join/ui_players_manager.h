#pragma once

#include "multiplayer/join/countdown.h"
#include "multiplayer/join/ui_player_choose.h"
#include "platform/animation/animator.h"

namespace Varnel::Game {

namespace Multiplayer {

/// The versus join screen: hands its slots "P1", "P2"... to whoever presses jump, and counts down once two or more
/// have all chosen. It takes joins whenever it is active, so its panel must switch it off while closed.
class UIPlayersManager : public Component {
public:
    static void Describe(Type<UIPlayersManager>& type);

    void OnPlayerSelected(ChoosePlayerUnit unit) const;
    void OnPlayerUnSelected(ChoosePlayerUnit unit);
    void OnPlayerDeactivate(const UIPlayerChoose&) { CheckCountdown(); }
    /// Starts or stops the countdown to suit the slots.
    void CheckCountdown();
    void MakeMultiContainer() const;
    bool isCanBack() const;

    void OnCheck(Checker& checker) const override;

private:
    void OnEnable() override { states.Restart(&UIPlayersManager::StWait); }
    void OnFirstFrame() override;
    void OnFrame() override { states.Step(); }

    State StWait();
    State StIdle();
    State StAdd();
    State StJoyBack();
    State StWaitForColose();

    bool TakeJoinPress();
    States::StateMethod NextFromIdle();

    Ref<Animator> panelMenu;
    std::vector<Ref<UIPlayerChoose>> players;
    std::shared_ptr<MultiPlayerControl> currentMultiControl;
    States states{this};
    Ref<Countdown> countdown;
};

}  // namespace Multiplayer

/// Its name in scenes, which know no namespaces.
using VersusJoinScreen = Multiplayer::UIPlayersManager;

}  // namespace Varnel::Game
