#pragma once

#include "multiplayer/common/chooser.h"
#include "multiplayer/coop/co_op_players.h"

namespace Varnel::Game {

class CoOpLevelSelect;

/// The co-op level list, beside the join panel "Players". Its entries are the children of "scrolled".
/// It wakes when the first player has joined, and all who have joined steer it.
class CoOpLevels : public Component {
public:
    static void Describe(Type<CoOpLevels>& type);

    bool isPressUp() const;
    bool isPressDown() const;
    /// The press with which a player joins does not count.
    bool isPressJump() const;
    void OnLevelSelected(const std::string& levelName) const { players->OnLevelSelected(levelName); }
    bool IsLevelChosen() const { return players->IsLevelChosen(); }

private:
    void OnFirstFrame() override;
    void OnFrame() override { state.Step(); }

    State StSleep();
    State StIdle();

    std::vector<Ref<CoOpLevelSelect>> allSelects;
    Ref<Menu> menu;
    Ref<CoOpPlayers> players;
    States state{this};
};

/// One entry of that list. It is locked until the level above it has been completed. Its name pops to a fixed size
/// when it is chosen, which no scene sets.
class CoOpLevelSelect : public Chooser {
public:
    CoOpLevelSelect() : Chooser(1.25f) {}
    static void Describe(Type<CoOpLevelSelect>& type);

    bool isSelected() const { return txtSelected && txtSelected->IsActiveSelf(); }
    void SetIsSelected(bool value);
    bool isCompleted() const { return detailsLevelDone && detailsLevelDone->IsActiveSelf(); }
    bool isCanSelected() const { return state != &CoOpLevelSelect::StCheck; }

    void OnCheck(Checker& checker) const override;

    /// The scene that the level starts in, and the one whose record shows it as completed.
    std::string levelName;
    std::string levelNameFinish;
    Ref<CoOpLevelSelect> nextLevel;
    Ref<CoOpLevelSelect> upLevel;

private:
    void OnCreate() override;
    void OnFrame() override { state.Step(); }

    State StCheck();
    State StIdle();
    State StSelected();
    State StUp();
    State StDown();
    State StJump();

    void HandSelectionTo(CoOpLevelSelect& other);

    Ref<CoOpLevels> parentLevel;
    States state{this};
    Ref<SceneObject> txtSelected, txtNoSelected, txtLockSelected;
    Ref<SceneObject> details, detailsLevelDone;
};

}  // namespace Varnel::Game
