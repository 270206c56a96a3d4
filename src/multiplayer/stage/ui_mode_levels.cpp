#include "multiplayer/stage/ui_mode_levels.h"

#include "multiplayer/common/any_player.h"
#include "multiplayer/container_mulit_player.h"
#include "multiplayer/stage/points_on_level.h"
#include "multiplayer/stage/ui_mode_options.h"

namespace Varnel::Game {

VARNEL_REGISTER(UIModeLevels);

void UIModeLevels::Describe(Type<UIModeLevels>& type) {
    type.Setting("type", &UIModeLevels::type)
        .Setting("waitArrowTime", &UIModeLevels::flashSeconds)
        .Setting("arrowSize", &UIModeLevels::flashScale)
        .Setting("selectedColor", &UIModeLevels::flashColor)
        .Setting("audioSource", &UIModeLevels::flashSound)
        .Setting("levels", &UIModeLevels::levels)
        .Readable("state", &UIModeLevels::states)
        .Operation("HideAllViews", &UIModeLevels::HideAllViews);
}

void UIModeLevels::SetCurrentLevels(int index) {
    if (index != current) Entry().SetActive(false);
    current = index;
    Entry().SetActive(true);
}

void UIModeLevels::FirstView() {
    isHide = false;
    ShowStage(0);
}

void UIModeLevels::HideShowArrow() const {
    if (arrowLeft) arrowLeft->Object().SetActive(!IsOnFirst());
    if (arrowRight) arrowRight->Object().SetActive(!IsOnLast());
}

void UIModeLevels::OnCreate() {
    arrowLeft = Require<UiImage>("../../Levels/arrow_left");
    arrowRight = Require<UiImage>("../../Levels/arrow_right");
    states.Restart(&UIModeLevels::StIdle);
}

State UIModeLevels::StIdle() {
    SetCurrentLevels(current);
    while (true) {
        if (AnyPlayer::IsLeft() && !IsOnFirst()) co_return states.SetState(&UIModeLevels::StChangeLeft);
        if (AnyPlayer::IsRight() && !IsOnLast()) co_return states.SetState(&UIModeLevels::StChangeRight);
        if (AnyPlayer::IsJump()) co_return states.SetState(&UIModeLevels::StSelected);
        if (isHide) co_return states.SetState(&UIModeLevels::StHide);
        co_yield true;
    }
}

State UIModeLevels::StChangeLeft() {
    Flash(arrowLeft);
    // FirstView may have moved the carousel since the push was seen.
    if (!IsOnFirst()) ShowStage(current - 1);
    do {
        co_yield true;
    } while (IsFlashing() || AnyPlayer::IsLeft());
    states.SetState(&UIModeLevels::StIdle);
}

State UIModeLevels::StChangeRight() {
    Flash(arrowRight);
    ShowStage(current + 1);
    do {
        co_yield true;
    } while (IsFlashing() || AnyPlayer::IsRight());
    states.SetState(&UIModeLevels::StIdle);
}

State UIModeLevels::StSelected() {
    if (const auto container = ContainerMulitPlayer::instance()) container->SetMultiLevel(Entry().Name());
    const Ref<UIModeOptions> options = UIModeOptions::instance();
    if (options) options->OnShowMatch(type);
    while (options && !options->isHideAnimState()) co_yield true;
    states.SetState(&UIModeLevels::StIdle);
}

State UIModeLevels::StHide() {
    current = 0;
    for (const auto& entry : levels) entry->SetActive(false);
    isHide = false;
    Object().SetActive(false);
    co_yield true;
    states.SetState(&UIModeLevels::StIdle);
}

void UIModeLevels::ShowStage(int index) {
    SetCurrentLevels(index);
    if (const auto statistics = PointsOnLevel::instance()) statistics->OnShowStatisticOnLevel(Entry().Name());
    HideShowArrow();
}

}  // namespace Varnel::Game
