/*
 * Lets players join a co-op game and sends them off to the level they choose. The panel sleeps
 * until its menu opens, then gives each new control a free slot and pauses after each join until
 * the button is released. The slots draw their characters from a pool kept here, and give them
 * back on leaving. A level name set from outside is picked up in StIdle, after which the ready
 * players are handed to a container that outlives the scene.
 */
#include "multiplayer/coop/co_op_players.h"

#include "core/common/utils.h"
#include "input/bindings/input_control.h"
#include "multiplayer/common/any_player.h"
#include "multiplayer/common/children.h"
#include "multiplayer/container_mulit_player.h"
#include "ui/menu/menu_manager.h"

namespace Varnel::Game {

VARNEL_REGISTER(CoOpPlayers);

void CoOpPlayers::Describe(Type<CoOpPlayers>& type) {
    type.Readable("state", &CoOpPlayers::state)
        .Readable("countSelected", &CoOpPlayers::countSelected)
        .Operation("OnLevelSelected", &CoOpPlayers::OnLevelSelected);
}

// Draws a position in the pool, not a character: with 2 taken, the pool is 0, 1, 3, and position 2
// yields character 3. The pool must not be empty, and as it starts with four characters, no more
// than four slots can be held at a time.
int CoOpPlayers::selectRandom() {
    const int index = Utils::RandomRange(0, static_cast<int>(freeCharacters.size()) - 1);
    const int character = freeCharacters.at(static_cast<size_t>(index));
    freeCharacters.erase(freeCharacters.begin() + index);
    return character;
}

int CoOpPlayers::countSelected() const {
    return static_cast<int>(std::ranges::count_if(players, &CoOpPlayerSelected::isReady));
}

bool CoOpPlayers::isSomeoneSelected() const {
    return std::ranges::any_of(players, [](auto slot) { return slot->isReady() || slot->isBack(); });
}

void CoOpPlayers::OnCreate() {
    players = SortedByName(Utils::ToList<CoOpPlayerSelected>(Object()));
    menu = Require<Menu>("../..");
    if (menu) state.Restart(&CoOpPlayers::StSleep);
}

State CoOpPlayers::StSleep() {
    while (!menu->IsOpen()) co_yield true;
    state.SetState(&CoOpPlayers::StWaitForControls);
}

// Keeps StIdle from reading the join press a second time. While no control is noted, as when the
// panel first opens, it passes after a single step.
State CoOpPlayers::StWaitForControls() {
    do {
        if (!menu->IsOpen()) co_return state.SetState(&CoOpPlayers::StSleep);
        co_yield true;
    } while (currentControl && currentControl->IsJump());
    state.SetState(menu->IsOpen() ? &CoOpPlayers::StIdle : &CoOpPlayers::StSleep);
}

State CoOpPlayers::StIdle() {
    // Back belongs to the slots while the panel is open; Close clears the flag before it leaves
    // the menu itself.
    if (const auto manager = MenuManager::instance()) manager->lockBack = true;
    currentControl = nullptr;
    while (menu->IsOpen()) {
        // The choice is looked at before new joins, so nobody is let in once a level has been
        // named.
        if (!msgLevelSelected.empty()) co_return state.SetState(&CoOpPlayers::StLevelSelected);
        if (TryJoin()) co_return state.SetState(&CoOpPlayers::StWaitForControls);
        if (!isSomeoneSelected() && AnyPlayer::IsBack()) co_return Close();
        co_yield true;
    }
    state.SetState(&CoOpPlayers::StSleep);
}

State CoOpPlayers::StLevelSelected() {
    // Whoever chose may have left since, and a level without players can be neither played nor paused.
    if (countSelected() == 0) {
        msgLevelSelected.clear();
        co_return state.SetState(&CoOpPlayers::StIdle);
    }
    // This only sets a flag in each slot. They are all still in their old state when the next line
    // collects the ready ones.
    for (const auto& slot : players) slot->OnLevelSelected();
    MakeMultiContiner();
    while (true) co_yield true;
}

// Goes by the control and not by isReady(), so a slot whose player is still joining is passed
// over. The search follows nextSelect, so the first slot by name has to be the head of that chain.
Ref<CoOpPlayerSelected> CoOpPlayers::FreeSlot() const {
    Ref<CoOpPlayerSelected> slot = players.empty() ? nullptr : players.front();
    while (slot && slot->control) slot = slot->nextSelect;
    return slot;
}

bool CoOpPlayers::TryJoin() {
    const Ref<CoOpPlayerSelected> current = FreeSlot();
    const Ref<InputControl> input = InputControl::instance();
    if (!current || !input) return false;
    currentControl = input->actionPressed();
    // One control cannot hold two slots. A jump from somebody who has already joined is therefore
    // no join, and is left to the level list.
    const auto holdsIt = [this](auto slot) {
        return MultiPlayerControl::Compare(slot->control.get(), currentControl.get());
    };
    if (!currentControl || std::ranges::any_of(players, holdsIt)) return false;
    current->OnSelected(currentControl);
    return true;
}

void CoOpPlayers::Close() {
    state.Restart(&CoOpPlayers::StSleep);
    const Ref<MenuManager> manager = MenuManager::instance();
    if (!manager) return;
    manager->lockBack = false;
    manager->Back();
}

void CoOpPlayers::MakeMultiContiner() {
    // Emptying the name does not undo the choice: IsLevelChosen() goes on being true through the
    // state.
    const std::string levelName = std::exchange(msgLevelSelected, {});
    std::vector<Container> joined;
    for (const auto& slot : players) {
        if (slot->isReady()) joined.push_back(slot->container());
    }
    if (const auto container = ContainerMulitPlayer::Make()) {
        // The name is needed twice: Add has the menu load that scene, and SetMultiLevel tells the
        // container to place the players when it is there.
        container->Add(joined, levelName);
        container->SetMultiLevel(levelName);
    }
}

}  // namespace Varnel::Game
