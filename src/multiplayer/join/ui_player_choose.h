#pragma once

#include <memory>
#include <optional>

#include "core/state/states.h"
#include "input/bindings/multi_player_control.h"
#include "multiplayer/common/chooser.h"
#include "multiplayer/join/choose_players_list.h"
#include "player/guy/container.h"

namespace Varnel::Game {

namespace Multiplayer {
class UIPlayersManager;
}

/// One slot of the versus join screen, which is its parent. Its player browses the characters, chooses one, takes the
/// choice back or leaves.
class UIPlayerChoose : public Chooser {
public:
    static constexpr std::string_view CHILD_CHOOSE = "choose";
    static constexpr std::string_view CHILD_ARROW_R = "arrowR";
    static constexpr std::string_view CHILD_ARROW_L = "arrowL";
    static constexpr std::string_view CHILD_SELECTED = "selected";

    UIPlayerChoose() : Chooser(1.2f) {}
    static void Describe(Type<UIPlayerChoose>& type);
    /// The whole slot, whose faces show as soon as a player takes it.
    void ListNeeds(Needs& needs) const override;

    bool isActive() const { return multiControl && chooseList && chooseList->active(); }
    bool isDone() const { return states == &UIPlayerChoose::StDone; }
    Container container() const { return {multiControl, character(), playerIndex}; }

    /// Gives the slot to a player.
    void SetActive(std::shared_ptr<MultiPlayerControl> mpc);
    void OnAnotherPlayerChoose(const ChoosePlayerUnit& unit);
    void OnPlayerUnChoose(const ChoosePlayerUnit& unit);
    /// Chooses the character on view, as jump does.
    void OnDone() { makeDone = true; }

    int playerIndex = 0;
    /// None while the slot is free.
    std::shared_ptr<MultiPlayerControl> multiControl;

private:
    void OnCreate() override;
    void OnFrame() override { states.Step(); }

    State StIdle();
    State StNoControl();
    State StChooseLeft();
    State StChooseRight();
    State StDone();
    State StBack();
    State StDeactivate();

    int character() const { return chooseList.value().selected().id(); }
    bool IsBackHeld() const;
    void ShowChoose(bool isChosen) const;
    void ShowArrows(bool isShown) const;

    Ref<Multiplayer::UIPlayersManager> screen;
    Ref<UiImage> arrowLeft, arrowRight;
    Ref<SceneObject> selected;
    std::optional<ChoosePlayersList> chooseList;
    States states{this};
    bool makeDone = false;
};

}  // namespace Varnel::Game
