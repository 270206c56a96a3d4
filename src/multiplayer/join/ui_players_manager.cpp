/*
 * Runs the versus join screen: it turns jump presses into taken slots, relays choices to the
 * slots' lists and decides when the countdown may run. OnEnable starts in StWait, and StIdle then
 * looks for a join or for a request to go back, which counts only while no slot is taken. When the
 * countdown ends, MakeMultiContainer hands over the slots that are done.
 */
#include "multiplayer/join/ui_players_manager.h"

#include "input/bindings/input_control.h"
#include "multiplayer/common/any_player.h"
#include "multiplayer/common/children.h"
#include "multiplayer/container_mulit_player.h"
#include "ui/menu/menu_manager.h"

namespace Varnel::Game {

VARNEL_REGISTER(VersusJoinScreen);

namespace Multiplayer {
namespace {

constexpr std::string_view CLOSED_STATE = "Closed";
constexpr int FEWEST_PLAYERS = 2;

}  // namespace

void UIPlayersManager::Describe(Type<UIPlayersManager>& type) {
    type.Setting("panelMenu", &UIPlayersManager::panelMenu).Readable("state", &UIPlayersManager::states);
}

void UIPlayersManager::OnPlayerSelected(ChoosePlayerUnit unit) const {
    for (const auto& slot : players) slot->OnAnotherPlayerChoose(unit);
}

void UIPlayersManager::OnPlayerUnSelected(ChoosePlayerUnit unit) {
    for (const auto& slot : players) slot->OnPlayerUnChoose(unit);
    CheckCountdown();
}

void UIPlayersManager::CheckCountdown() {
    // One active slot that is still choosing blocks the start. With two slots done and a third
    // choosing, isReady is false; when the third leaves, two active slots remain and the countdown
    // starts.
    const bool isAnyChoosing =
        std::ranges::any_of(players, [](auto slot) { return slot->isActive() && !slot->isDone(); });
    const bool isReady = !isAnyChoosing && std::ranges::count_if(players, &UIPlayerChoose::isActive) >= FEWEST_PLAYERS;
    // Acts on a change alone, so that repeated checks do not restart a countdown that is already
    // running.
    if (!countdown || isReady == countdown->isActive) return;
    if (isReady) {
        countdown->StartCountdown([screen = Ref(this)] { screen->MakeMultiContainer(); });
    } else {
        countdown->StopCountdown();
    }
}

void UIPlayersManager::MakeMultiContainer() const {
    std::vector<Container> joined;
    for (const auto& slot : players) {
        if (slot->isActive() && slot->isDone()) joined.push_back(slot->container());
    }
    if (const auto container = ContainerMulitPlayer::Make()) container->Add(joined);
}

bool UIPlayersManager::isCanBack() const { return std::ranges::none_of(players, &UIPlayerChoose::isActive); }

void UIPlayersManager::OnCheck(Checker& checker) const {
    if (panelMenu) panelMenu->Expect(checker, {}, {CLOSED_STATE});
}

void UIPlayersManager::OnFirstFrame() {
    countdown = Require<Countdown>("../a2_back_down/counter");
    // StAdd hands out the first free slot in this order.
    players = SortedByName(ChildrenMatching<UIPlayerChoose>(Object(), "^P[0-9]{1,2}$"));
}

State UIPlayersManager::StWait() {
    // A jump held while the screen is switched on must end first, or StIdle could take it for a
    // join.
    do {
        co_yield true;
    } while (AnyPlayer::IsJump());
    states.SetState(&UIPlayersManager::StIdle);
}

State UIPlayersManager::StIdle() {
    States::StateMethod next;
    while (!(next = NextFromIdle())) co_yield true;
    states.SetState(next);
    CheckCountdown();
}

States::StateMethod UIPlayersManager::NextFromIdle() {
    // Must come first: a join wins over going back, and the call stores the controller that StAdd
    // reads.
    if (TakeJoinPress()) return &UIPlayersManager::StAdd;
    if (!isCanBack()) return nullptr;
    const Ref<InputControl> input = InputControl::instance();
    if (input && input->controlHandling().IsButtonUp("B")) return &UIPlayersManager::StJoyBack;
    if (Input::WentUp(Key::Escape)) return &UIPlayersManager::StWaitForColose;
    return nullptr;
}

State UIPlayersManager::StAdd() {
    if (const auto menu = MenuManager::instance()) menu->lockBack = true;
    // Jump is also the key for choosing, so a player who has a slot comes through here too and
    // must not be given a second one. CheckCountdown still runs for that press.
    const bool hasSlot = std::ranges::any_of(players, [this](auto slot) {
        return MultiPlayerControl::Compare(slot->multiControl.get(), currentMultiControl.get());
    });
    const auto free = std::ranges::find_if_not(players, &UIPlayerChoose::isActive);
    if (!hasSlot && free != players.end()) (*free)->SetActive(currentMultiControl);
    CheckCountdown();
    co_yield true;
    states.SetState(&UIPlayersManager::StIdle);
}

// The press that left the last slot must not close the panel too, so a pad asks twice.
State UIPlayersManager::StJoyBack() {
    while (!TakeJoinPress()) {
        if (AnyPlayer::IsBack()) co_return states.SetState(&UIPlayersManager::StWaitForColose);
        co_yield true;
    }
    states.SetState(&UIPlayersManager::StAdd);
}

State UIPlayersManager::StWaitForColose() {
    if (const auto menu = MenuManager::instance()) {
        menu->lockBack = false;
        menu->Back();
    }
    // Until the panel has closed, a jump returns to StIdle, where the screen takes joins again.
    // Without panelMenu there is nothing to wait for.
    while (panelMenu && !panelMenu->IsInState(CLOSED_STATE)) {
        if (AnyPlayer::IsJump()) co_return states.SetState(&UIPlayersManager::StIdle);
        co_yield true;
    }
    states.SetState(&UIPlayersManager::StWait);
}

bool UIPlayersManager::TakeJoinPress() {
    const Ref<InputControl> input = InputControl::instance();
    currentMultiControl = input ? input->actionPressed() : nullptr;
    return currentMultiControl != nullptr;
}

}  // namespace Multiplayer

}  // namespace Varnel::Game
