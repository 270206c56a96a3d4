#include "multiplayer/stage/ui_mode.h"

#include "multiplayer/common/any_player.h"
#include "multiplayer/common/children.h"
#include "multiplayer/stage/ui_mode_options.h"

namespace Varnel::Game {

namespace {

bool AreOptionsClosed() {
    const Ref<UIModeOptions> options = UIModeOptions::instance();
    return !options || (options->isHideAnimState() && !options->isVisible());
}

}  // namespace

VARNEL_REGISTER(UIMode);

void UIMode::Describe(Type<UIMode>& type) {
    type.Setting("waitArrowTime", &UIMode::flashSeconds)
        .Setting("arrowScale", &UIMode::flashScale)
        .Setting("selectedColor", &UIMode::flashColor)
        .Setting("audioSource", &UIMode::flashSound)
        .Readable("state", &UIMode::states);
}

void UIMode::SetCurrentMode(size_t index) {
    if (const auto previous = currentMode()) previous->HideAllViews();
    current = index;
    mode.at(index)->Object().SetActive(true);
    mode[index]->FirstView();
}

void UIMode::OnCreate() {
    mode = SortedByName(ChildrenMatching<UIModeLevels>(Object(), "m_[0-9]+"));
    arrowUp = Require<UiImage>("arrow_up");
    arrowDown = Require<UiImage>("arrow_down");
}

void UIMode::OnFirstFrame() {
    SetCurrentMode(0);
    states.Restart(&UIMode::StIdle);
}

State UIMode::StIdle() {
    while (true) {
        if (AreOptionsClosed() && AnyPlayer::IsUp()) co_return states.SetState(&UIMode::StChangeUp);
        if (AreOptionsClosed() && AnyPlayer::IsDown()) co_return states.SetState(&UIMode::StChangeDown);
        co_yield true;
    }
}

State UIMode::StChangeUp() {
    Flash(arrowUp);
    SetCurrentMode((*current + mode.size() - 1) % mode.size());
    while (IsFlashing() || AnyPlayer::IsUp()) co_yield true;
    states.SetState(&UIMode::StIdle);
}

State UIMode::StChangeDown() {
    Flash(arrowDown);
    SetCurrentMode((*current + 1) % mode.size());
    while (IsFlashing() || AnyPlayer::IsDown()) co_yield true;
    states.SetState(&UIMode::StIdle);
}

}  // namespace Varnel::Game
