/*
 * Runs the list from which the joined players pick a co-op level together. The list only wakes and
 * marks the first entry; after that the entries pass the selection among themselves, each with its
 * own state machine. They read the combined input of all players through the list, and a jump
 * sends the entry's level name on to the join panel. Whether an entry is selected or completed is
 * not stored in a variable: it is read from whether its label or its badge is active.
 */
#include "multiplayer/coop/co_op_levels.h"

#include "core/common/utils.h"
#include "multiplayer/common/children.h"
#include "platform/scene/checker.h"
#include "progression/map/map_manager.h"

namespace Varnel::Game {

namespace {

void Show(Ref<SceneObject> part, bool isShown) {
    if (part) part->SetActive(isShown);
}

}  // namespace

VARNEL_REGISTER(CoOpLevels);
VARNEL_REGISTER(CoOpLevelSelect);

// The list

void CoOpLevels::Describe(Type<CoOpLevels>& type) { type.Operation("OnLevelSelected", &CoOpLevels::OnLevelSelected); }

// A free slot has no control, hence the test. Unlike a jump, a direction also counts from a slot
// that is not ready yet.
bool CoOpLevels::isPressUp() const {
    return std::ranges::any_of(players->players, [](auto slot) { return slot->control && slot->control->IsUp(); });
}

bool CoOpLevels::isPressDown() const {
    return std::ranges::any_of(players->players, [](auto slot) { return slot->control && slot->control->IsDown(); });
}

bool CoOpLevels::isPressJump() const {
    return std::ranges::any_of(players->players, [](auto slot) { return slot->isReady() && slot->control->IsJump(); });
}

void CoOpLevels::OnFirstFrame() {
    if (const auto entries = Require("scrolled")) allSelects = SortedByName(Utils::ToList<CoOpLevelSelect>(*entries));
    menu = Require<Menu>("../..");
    players = Require<CoOpPlayers>("../Players");
    // The states use menu, players and the first entry without tests, so they may only start when
    // all three are there.
    if (menu && players && !allSelects.empty()) state.Restart(&CoOpLevels::StSleep);
}

State CoOpLevels::StSleep() {
    // Also runs when the menu closes, and thereby takes the selection from whichever entry had it.
    for (const auto& entry : allSelects) entry->SetIsSelected(false);
    while (!menu->IsOpen() || !players->isSomeoneSelected()) co_yield true;
    state.SetState(&CoOpLevels::StIdle);
    allSelects.front()->SetIsSelected(true);
}

// Only the closing of the menu ends this state. If all players leave while it is open, the
// selection stays where it was.
State CoOpLevels::StIdle() {
    while (menu->IsOpen()) co_yield true;
    state.SetState(&CoOpLevels::StSleep);
}

// An entry

void CoOpLevelSelect::Describe(Type<CoOpLevelSelect>& type) {
    type.Setting("levelName", &CoOpLevelSelect::levelName)
        .Setting("levelNameFinish", &CoOpLevelSelect::levelNameFinish)
        .Setting("nextLevel", &CoOpLevelSelect::nextLevel)
        .Setting("buttonSound", &CoOpLevelSelect::flashSound)
        .Readable("isSelected", &CoOpLevelSelect::isSelected)
        .Readable("isCompleted", &CoOpLevelSelect::isCompleted)
        .Readable("isCanSelected", &CoOpLevelSelect::isCanSelected);
}

// Switching txtSelected is the change of state itself, since isSelected() reads nothing else. An
// entry without that label can never be selected.
void CoOpLevelSelect::SetIsSelected(bool value) {
    Show(txtSelected, value);
    Show(txtNoSelected, !value);
    Show(details, value);
    if (value) Pop(txtSelected);
}

void CoOpLevelSelect::OnCheck(Checker& checker) const {
    for (const std::string& scene : {levelName, levelNameFinish}) {
        if (!Scene::Exists(scene)) checker.Fail(*this, fmt::format("there is no scene \"{}\"", scene));
    }
}

void CoOpLevelSelect::OnCreate() {
    txtSelected = Require("level_name");
    txtNoSelected = Require("level_name_no");
    txtLockSelected = Find("level_name_locked");
    details = Require("details");
    detailsLevelDone = Require("details/completed");
    parentLevel = Require<CoOpLevels>("../..");
    SetIsSelected(false);
    // Scenes link the entries downwards only, and the way up is filled in here. StCheck looks at
    // upLevel just once, so an entry linked later would pass for the top of the list and be open
    // from the start.
    if (nextLevel) nextLevel->upLevel = this;
    if (parentLevel) state.Restart(&CoOpLevelSelect::StCheck);
}

// The locked state, which isCanSelected() tests for. With A, B and C in a row and only A
// completed, B goes on to StIdle at once, while C stays here until B shows its badge. The badge
// lies inside the details, which are hidden for an entry that is not selected; that does no harm,
// as isCompleted() asks for the badge's own flag.
State CoOpLevelSelect::StCheck() {
    const Ref<MapManager> map = MapManager::instance();
    if (map && map->GetLevel(levelNameFinish)) Show(detailsLevelDone, true);
    if (upLevel) {
        Show(txtLockSelected, true);
        while (!upLevel->isCompleted()) co_yield true;
        Show(txtLockSelected, false);
    }
    state.SetState(&CoOpLevelSelect::StIdle);
}

// Once selected, the entry waits until nobody holds a direction. Otherwise the press that brought
// the selection here would carry it on through the list.
State CoOpLevelSelect::StIdle() {
    while (!isSelected()) co_yield true;
    while (parentLevel->isPressUp() || parentLevel->isPressDown()) co_yield true;
    state.SetState(&CoOpLevelSelect::StSelected);
}

State CoOpLevelSelect::StSelected() {
    while (isSelected()) {
        // Several players can press at the same time; up then wins over down, and both over jump.
        if (!IsFlashing()) {
            if (parentLevel->isPressUp()) co_return state.SetState(&CoOpLevelSelect::StUp);
            if (parentLevel->isPressDown()) co_return state.SetState(&CoOpLevelSelect::StDown);
            if (parentLevel->isPressJump()) co_return state.SetState(&CoOpLevelSelect::StJump);
        }
        co_yield true;
    }
    state.SetState(&CoOpLevelSelect::StIdle);
}

// At the top there is nowhere to go, so the selection stays, and after the release StIdle leads
// back to StSelected.
State CoOpLevelSelect::StUp() {
    if (upLevel) HandSelectionTo(*upLevel);
    while (parentLevel->isPressUp()) co_yield true;
    state.SetState(&CoOpLevelSelect::StIdle);
}

State CoOpLevelSelect::StDown() {
    // A locked entry below counts as the end of the list.
    if (nextLevel && nextLevel->isCanSelected()) HandSelectionTo(*nextLevel);
    while (parentLevel->isPressDown()) co_yield true;
    state.SetState(&CoOpLevelSelect::StIdle);
}

// Waits for as long as the panel stands by the choice. The panel drops it when no player is ready
// any more, and the entry can then be used again.
State CoOpLevelSelect::StJump() {
    parentLevel->OnLevelSelected(levelName);
    while (parentLevel->IsLevelChosen()) co_yield true;
    state.SetState(&CoOpLevelSelect::StIdle);
}

void CoOpLevelSelect::HandSelectionTo(CoOpLevelSelect& other) {
    // The other entry needs no further message, as its StIdle notices the active label by itself.
    other.SetIsSelected(true);
    SetIsSelected(false);
}

}  // namespace Varnel::Game
