#include "multiplayer/stage/ui_mode_unit.h"

#include <algorithm>

#include "core/loading/names.h"
#include "multiplayer/common/any_player.h"
#include "multiplayer/container_mulit_player.h"
#include "multiplayer/stage/ui_mode_match.h"

namespace Varnel::Game {

VARNEL_REGISTER(UIModeUnit);

void UIModeUnit::Describe(Type<UIModeUnit>& type) {
    type.Setting("nameMode", &UIModeUnit::nameMode)
        .Setting("onSelect", &UIModeUnit::onSelect)
        .Setting("onPress", &UIModeUnit::onPress)
        .Readable("isUsed", &UIModeUnit::isUsed)
        .Readable("modeValue", &UIModeUnit::modeValue);
}

void UIModeUnit::SetIsUsed(bool value) {
    isCurrent = value;
    if (img) img->color = value ? COLOR_ACTIVE : backupColor;
    if (value) onSelect.Raise(*this);
    // A row that is left with jump still down would otherwise show a value that is never stored.
    if (std::exchange(isUnsaved, false)) parent->OnSaveValues(this);
    if (parent) states.Restart(&UIModeUnit::StWait);
}

void UIModeUnit::SetObjValue(Ref<SceneObject> label) {
    if (shownLabel) shownLabel->SetActive(false);
    shownLabel = label;
    if (shownLabel) shownLabel->SetActive(true);
}

void UIModeUnit::SetModeValue(std::string_view value) {
    if (const auto label = Find(value)) SetObjValue(label);
}

void UIModeUnit::OnCreate() {
    parent = Require<UIModeMatch>("..");
    img = Require<UiImage>();
    if (img) backupColor = img->color;
    txts = Object().Children();
    if (nameMode == GO) return;
    for (const auto& label : txts) label->SetActive(false);
}

State UIModeUnit::StWait() {
    while (!isCurrent) co_yield true;
    states.SetState(&UIModeUnit::StIdle);
}

State UIModeUnit::StIdle() {
    do {
        co_yield true;
    } while (AnyPlayer::IsJump());
    while (!AnyPlayer::IsJump()) co_yield true;
    states.SetState(&UIModeUnit::StChange);
}

State UIModeUnit::StChange() {
    const bool isGo = nameMode == GO;
    onPress.Raise(*this);
    if (!isGo) ShowNextLabel();
    while (AnyPlayer::IsJump()) co_yield true;
    states.SetState(isGo ? &UIModeUnit::StGo : &UIModeUnit::StSave);
}

State UIModeUnit::StSave() {
    if (std::exchange(isUnsaved, false)) parent->OnSaveValues(this);
    co_yield true;
    states.SetState(&UIModeUnit::StIdle);
}

State UIModeUnit::StGo() {
    const auto container = ContainerMulitPlayer::instance();
    // With nobody joined there is no match to start.
    UIModeOptions::instance()->LeaveFor(container ? container->GetMultiLevelName() : MAIN_MENU_SCENE);
    parent->OnGo();
    while (true) co_yield true;
}

void UIModeUnit::ShowNextLabel() {
    if (txts.empty()) return;
    auto next = std::ranges::find(txts, shownLabel);
    if (next != txts.end()) ++next;
    SetObjValue(next == txts.end() ? txts.front() : *next);
    isUnsaved = true;
}

}  // namespace Varnel::Game
