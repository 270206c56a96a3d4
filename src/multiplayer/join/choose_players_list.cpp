/*
 * Keeps the characters that a join slot can still browse apart from those taken by other slots,
 * and moves entries between the two lists. Each change to playersChoose must also keep
 * currentChoose on the same entry.
 */
#include "multiplayer/join/choose_players_list.h"

#include "multiplayer/common/children.h"

namespace Varnel::Game {

namespace {

auto FindCharacter(std::vector<ChoosePlayerUnit>& entries, const ChoosePlayerUnit& unit) {
    return std::ranges::find_if(entries, [&](const ChoosePlayerUnit& entry) { return entry.Compare(unit); });
}

}  // namespace

ChoosePlayersList::ChoosePlayersList(const SceneObject& choose) {
    for (const Ref<SceneObject>& label : ChildrenMatching(choose, "^[0-9]{1,2}$")) playersChoose.emplace_back(*label);
    if (playersChoose.empty()) throw DataError(choose.Path() + " holds no characters");
    std::ranges::stable_sort(playersChoose, {}, &ChoosePlayerUnit::name);
}

void ChoosePlayersList::OnChoose(const ChoosePlayerUnit& unit) {
    const auto taken = FindCharacter(playersChoose, unit);
    if (unit == selected() || taken == playersChoose.end()) return;
    // The entry on view is about to go, so the view moves on first. With index 2 of 5 taken, it
    // moves to 3, and the decrement below makes that 2, where the same entry sits after the erase.
    if (unit.Compare(selected())) OnListMoveRight();
    if (taken - playersChoose.begin() < static_cast<ptrdiff_t>(currentChoose)) --currentChoose;
    chooses.push_back(*taken);
    playersChoose.erase(taken);
}

void ChoosePlayersList::OnUnChoose(const ChoosePlayerUnit& unit) {
    const auto freed = FindCharacter(chooses, unit);
    if (freed == chooses.end()) return;
    const auto place =
        std::ranges::find_if(playersChoose, [&](const ChoosePlayerUnit& entry) { return entry.id() >= unit.id(); });
    if (place - playersChoose.begin() <= static_cast<ptrdiff_t>(currentChoose)) ++currentChoose;
    playersChoose.insert(place, *freed);
    chooses.erase(freed);
}

void ChoosePlayersList::View(size_t index) {
    // active() reads the entry on view, so it must be asked before that entry is hidden.
    const bool isShown = active();
    SetActive(false);
    currentChoose = index;
    SetActive(isShown);
}

}  // namespace Varnel::Game
