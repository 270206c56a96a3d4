/*
 * Runs one slot of the join panel from free to taken, to leaving or to settled for a level. Calls
 * from the panel only set flags, which the states take and clear at their next step. The control
 * is stored at once, so the slot counts as held before it has a character. When a player leaves,
 * the character goes back to the panel's pool, and ready players from the slots behind move up to
 * close the gap.
 */
#include "multiplayer/coop/co_op_player_selected.h"

#include "multiplayer/common/children.h"
#include "multiplayer/coop/co_op_players.h"

namespace Varnel::Game {

VARNEL_REGISTER(CoOpPlayerSelected);

void CoOpPlayerSelected::Describe(Type<CoOpPlayerSelected>& type) {
    type.Setting("playerNumber", &CoOpPlayerSelected::playerNumber)
        .Setting("nextSelect", &CoOpPlayerSelected::nextSelect)
        .Readable("isReady", &CoOpPlayerSelected::isReady)
        .Readable("indexSelected", &CoOpPlayerSelected::indexSelected);
}

// In both states the slot has a control and a character, so callers may use container() once this
// is true.
bool CoOpPlayerSelected::isReady() const {
    return state == &CoOpPlayerSelected::StSelected || state == &CoOpPlayerSelected::StLevelSelected;
}

int CoOpPlayerSelected::instanceID() const {
    if (indexSelected == NO_CHARACTER) throw std::logic_error("CoOpPlayerSelected - No item is selected");
    return indexSelected;
}

void CoOpPlayerSelected::OnSelected(std::shared_ptr<MultiPlayerControl> joined) {
    control = std::move(joined);
    msgIsSelected = true;
}

void CoOpPlayerSelected::OnCreate() {
    imgs = ChildrenMatching(Object(), "[0-9]+");
    parent = Require<CoOpPlayers>("..");
    if (parent) state.Restart(&CoOpPlayerSelected::StIdle);
}

State CoOpPlayerSelected::StIdle() {
    while (!std::exchange(msgIsSelected, false)) co_yield true;
    SelectGuy();
    while (control->IsJump()) co_yield true;
    // Reached only when the joining press has been let go. Until then the slot is not ready, and
    // the same press cannot choose a level.
    state.SetState(&CoOpPlayerSelected::StSelected);
}

State CoOpPlayerSelected::StSelected() {
    while (!control->IsBack()) {
        if (std::exchange(msgLevelSelected, false)) co_return state.SetState(&CoOpPlayerSelected::StLevelSelected);
        co_yield true;
    }
    // Has to come before StBack, where the index is reset to -1: the character would be lost, and
    // -1 would go into the pool in its place.
    parent->selectedRelease(indexSelected);
    state.SetState(&CoOpPlayerSelected::StBack);
}

State CoOpPlayerSelected::StBack() {
    // CleanDatas drops the control, and another player may take the slot, but the release to wait
    // for is that of the one who leaves. As long as isBack() holds, the panel does not take the
    // same press as a wish to close.
    const std::shared_ptr<MultiPlayerControl> leaving = control;
    CleanDatas();
    MoveSelected();
    // A player who has moved up into this slot has replaced this state.
    if (!isBack()) co_return;
    while (leaving->IsBack()) co_yield true;
    state.SetState(&CoOpPlayerSelected::StIdle);
}

// Back is not read here any more, so a player cannot step out once the level is settled.
State CoOpPlayerSelected::StLevelSelected() {
    while (true) co_yield true;
}

void CoOpPlayerSelected::SelectGuy() { ShowCharacter(parent->selectRandom()); }

void CoOpPlayerSelected::ShowCharacter(int index) {
    indexSelected = index;
    int character = 0;
    // Pictures are matched by their position in imgs, not by their name. An index of -1 matches
    // none and hides them all.
    for (const auto& picture : imgs) picture->SetActive(character++ == index);
}

void CoOpPlayerSelected::CleanDatas() {
    control = nullptr;
    ShowCharacter(NO_CHARACTER);
}

// The character changes slots without passing through the pool, so nobody can draw it in between.
// The other slot may only be cleaned after both values have been copied.
void CoOpPlayerSelected::MoveDatas(CoOpPlayerSelected& copyFrom) {
    control = copyFrom.control;
    ShowCharacter(copyFrom.indexSelected);
    state.Restart(&CoOpPlayerSelected::StSelected);
    copyFrom.CleanDatas();
    copyFrom.state.Restart(&CoOpPlayerSelected::StIdle);
}

// Works from front to back, so a slot emptied by one move is filled by the next. If A leaves a row
// of A, B and C, the first slot takes B, the second takes C, and the third stays free.
void CoOpPlayerSelected::MoveSelected() {
    for (Ref<CoOpPlayerSelected> slot = this; slot; slot = slot->nextSelect) {
        // A slot whose player is just joining or leaving is not ready, but it is not free either.
        if (slot->control) continue;
        if (const auto behind = slot->NextReady()) slot->MoveDatas(*behind);
    }
}

Ref<CoOpPlayerSelected> CoOpPlayerSelected::NextReady() const {
    Ref<CoOpPlayerSelected> slot = nextSelect;
    while (slot && !slot->isReady()) slot = slot->nextSelect;
    return slot;
}

}  // namespace Varnel::Game
