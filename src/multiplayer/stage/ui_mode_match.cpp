#include "multiplayer/stage/ui_mode_match.h"

#include "multiplayer/common/any_player.h"
#include "multiplayer/common/children.h"
#include "multiplayer/stage/ui_mode_unit.h"

namespace Varnel::Game {

namespace {

std::string LabelOf(bool value) { return value ? "True" : "False"; }

bool ReadFlag(std::string label) {
    for (char& letter : label) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return Parsed<bool>(label);
}

}  // namespace

VARNEL_REGISTER(UIModeMatch);

void UIModeMatch::Describe(Type<UIModeMatch>& type) {
    type.Setting("type", &UIModeMatch::type)
        .Readable("state", &UIModeMatch::state)
        .Operation("OnSaveValues", &UIModeMatch::OnSaveValues)
        .Operation("OnGo", &UIModeMatch::OnGo);
}

void UIModeMatch::SetIsShow(bool isShown) {
    if (isShown && isShow()) return;
    Object().SetActive(isShown);
    if (!isShown) {
        SetCurrentUnit(nullptr);
    } else if (panel && !units.empty()) {
        state.Restart(&UIModeMatch::StIdle);
    }
}

void UIModeMatch::SetCurrentUnit(Ref<UIModeUnit> unit) {
    if (current) current->SetIsUsed(false);
    current = unit;
    if (current) current->SetIsUsed(true);
}

void UIModeMatch::Initiation(Modesdoc& modes) const {
    const Mode& mode = modes.GetMode(type);
    for (const auto& row : units) {
        if (row->nameMode == Mode::PROP_NAME_KNIFE) row->SetModeValue(LabelOf(mode.knife));
        if (row->nameMode == Mode::PROP_NAME_BEST_OFF) row->SetModeValue(ToText(mode.bestOff));
        if (row->nameMode == Mode::PROP_NAME_GRENADE) row->SetModeValue(LabelOf(mode.grenade));
    }
}

void UIModeMatch::OnCreate() {
    panel = Require<UIModeOptions>("..");
    for (const auto& child : ConsecutiveChildren(Object())) {
        if (const auto row = child->Get<UIModeUnit>()) units.push_back(row);
    }
    if (const auto go = Find<UIModeUnit>(UIModeUnit::GO)) units.push_back(go);
}

State UIModeMatch::StIdle() {
    SetCurrentUnit(units.back());
    co_yield true;
    state.SetState(&UIModeMatch::StCurrent);
}

State UIModeMatch::StCurrent() {
    while (!panel->isVisible()) co_yield true;
    while (true) {
        if (AnyPlayer::IsUp()) co_return state.SetState(&UIModeMatch::StUp);
        if (AnyPlayer::IsDown()) co_return state.SetState(&UIModeMatch::StDown);
        if (AnyPlayer::IsBack()) co_return state.SetState(&UIModeMatch::StBack);
        if (msgSaveValues) co_return state.SetState(&UIModeMatch::StSaveValues);
        if (std::exchange(msgModeUnitGo, false)) co_return state.SetState(&UIModeMatch::StGo);
        co_yield true;
    }
}

State UIModeMatch::StUp() {
    MoveBy(-1);
    while (AnyPlayer::IsUp()) co_yield true;
    state.SetState(&UIModeMatch::StCurrent);
}

State UIModeMatch::StDown() {
    MoveBy(1);
    while (AnyPlayer::IsDown()) co_yield true;
    state.SetState(&UIModeMatch::StCurrent);
}

State UIModeMatch::StBack() {
    panel->SetIsVisible(false);
    while (!panel->isHideAnimState()) co_yield true;
    state.SetState(&UIModeMatch::StEnd);
}

State UIModeMatch::StEnd() {
    SetIsShow(false);
    while (true) co_yield true;
}

State UIModeMatch::StGo() {
    while (true) co_yield true;
}

State UIModeMatch::StSaveValues() {
    const UIModeUnit& row = *std::exchange(msgSaveValues, nullptr);
    Mode& mode = panel->modes.GetMode(type);
    if (row.nameMode == Mode::PROP_NAME_KNIFE) mode.knife = ReadFlag(row.modeValue());
    if (row.nameMode == Mode::PROP_NAME_BEST_OFF) mode.bestOff = Parsed<int>(row.modeValue());
    if (row.nameMode == Mode::PROP_NAME_GRENADE) mode.grenade = ReadFlag(row.modeValue());
    Modesdoc::Save(panel->modes);
    co_yield true;
    state.SetState(&UIModeMatch::StCurrent);
}

void UIModeMatch::MoveBy(int rows) {
    const ptrdiff_t index = std::ranges::find(units, current) - units.begin() + rows;
    if (index >= 0 && index < std::ssize(units)) SetCurrentUnit(units[static_cast<size_t>(index)]);
}

}  // namespace Varnel::Game
