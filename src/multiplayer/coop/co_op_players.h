#pragma once

#include "multiplayer/coop/co_op_player_selected.h"
#include "ui/menu/menu.h"

namespace Varnel::Game {

/// The co-op join panel, two levels below its Menu. Whoever presses jump takes one of its children as a slot, and gets
/// a character that nobody else has.
class CoOpPlayers : public Component {
public:
    static void Describe(Type<CoOpPlayers>& type);

    /// Takes a free character, and gives one back.
    int selectRandom();
    void selectedRelease(int character) { freeCharacters.push_back(character); }
    int countSelected() const;
    /// Some slot is ready, or its player is just leaving.
    bool isSomeoneSelected() const;

    void OnLevelSelected(const std::string& levelName) { msgLevelSelected = levelName; }
    /// A level has been named, and that has not come to nothing.
    bool IsLevelChosen() const { return !msgLevelSelected.empty() || state == &CoOpPlayers::StLevelSelected; }

    std::vector<Ref<CoOpPlayerSelected>> players;

private:
    void OnCreate() override;
    void OnFrame() override { state.Step(); }

    State StSleep();
    State StWaitForControls();
    State StIdle();
    State StLevelSelected();

    /// The first slot in join order that nobody holds, if any.
    Ref<CoOpPlayerSelected> FreeSlot() const;
    bool TryJoin();
    void Close();
    void MakeMultiContiner();

    Ref<Menu> menu;
    States state{this};
    /// That of the last join press.
    std::shared_ptr<MultiPlayerControl> currentControl;
    std::vector<int> freeCharacters{0, 1, 2, 3};
    std::string msgLevelSelected;
};

}  // namespace Varnel::Game
