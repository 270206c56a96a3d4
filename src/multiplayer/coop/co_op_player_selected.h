#pragma once

#include <memory>

#include "core/state/states.h"
#include "input/bindings/multi_player_control.h"
#include "platform/scene/component.h"
#include "player/guy/container.h"

namespace Varnel::Game {

class CoOpPlayers;

/// One slot of the co-op join panel, which is its parent. Its children with a digit in their name picture the
/// characters.
class CoOpPlayerSelected : public Component {
public:
    static void Describe(Type<CoOpPlayerSelected>& type);

    bool isReady() const;
    bool isBack() const { return state == &CoOpPlayerSelected::StBack; }
    /// The character on show. Raises an error without one.
    int instanceID() const;
    Container container() const { return {control, instanceID(), playerNumber}; }

    void OnSelected(std::shared_ptr<MultiPlayerControl> joined);
    void OnLevelSelected() { msgLevelSelected = true; }

    int playerNumber = 0;
    /// The next slot in join order.
    Ref<CoOpPlayerSelected> nextSelect;
    /// None while the slot is free.
    std::shared_ptr<MultiPlayerControl> control;

private:
    static constexpr int NO_CHARACTER = -1;

    void OnCreate() override;
    void OnFrame() override { state.Step(); }

    State StIdle();
    State StSelected();
    State StBack();
    State StLevelSelected();

    void SelectGuy();
    void ShowCharacter(int index);
    void CleanDatas();
    /// Takes over the player of that slot, and frees it.
    void MoveDatas(CoOpPlayerSelected& copyFrom);
    /// Moves the ready players behind this slot up into the free ones.
    void MoveSelected();
    Ref<CoOpPlayerSelected> NextReady() const;

    Ref<CoOpPlayers> parent;
    std::vector<Ref<SceneObject>> imgs;
    States state{this};
    int indexSelected = NO_CHARACTER;
    bool msgIsSelected = false;
    bool msgLevelSelected = false;
};

}  // namespace Varnel::Game
