#pragma once

#include "core/state/states.h"
#include "multiplayer/stage/ui_mode_options.h"

namespace Varnel::Game {

class UIModeUnit;

/// One match type's page of the options panel, which is its parent. Its rows are the children "1", "2"... and "go".
class UIModeMatch : public Component {
public:
    static void Describe(Type<UIModeMatch>& type);

    bool isShow() const { return Object().IsActiveSelf(); }
    /// A page that appears starts on its last row.
    void SetIsShow(bool isShown);
    Ref<UIModeUnit> currentUnit() const { return current; }
    void SetCurrentUnit(Ref<UIModeUnit> unit);
    /// Shows the document's values on the rows.
    void Initiation(Modesdoc& modes) const;
    /// Has the row's value stored.
    void OnSaveValues(Ref<UIModeUnit> unit) { msgSaveValues = unit; }
    /// The match is starting, so the page takes no more input.
    void OnGo() { msgModeUnitGo = true; }

    MatchTypes type = MatchTypes::death;

private:
    void OnCreate() override;
    void OnFrame() override { state.Step(); }

    State StIdle();
    State StCurrent();
    State StUp();
    State StDown();
    State StBack();
    State StEnd();
    State StGo();
    State StSaveValues();

    void MoveBy(int rows);

    Ref<UIModeOptions> panel;
    std::vector<Ref<UIModeUnit>> units;
    Ref<UIModeUnit> current;
    States state{this};
    bool msgModeUnitGo = false;
    Ref<UIModeUnit> msgSaveValues;
};

}  // namespace Varnel::Game
