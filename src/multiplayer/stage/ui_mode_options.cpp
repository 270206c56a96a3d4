#include "multiplayer/stage/ui_mode_options.h"

#include "core/common/utils.h"
#include "core/loading/fx_loader_view.h"
#include "core/loading/names.h"
#include "input/bindings/input_control.h"
#include "multiplayer/container_mulit_player.h"
#include "multiplayer/stage/ui_mode_match.h"
#include "ui/menu/menu_fade.h"

namespace Varnel::Game {

namespace {

constexpr std::string_view SHOW_MODE = "showMode";
constexpr std::string_view OPEN_STATE = "Mode_Options_open";
constexpr std::string_view CLOSED_STATE = "Mode_Options_Idle";

bool IsLeaveHeld() {
    const Ref<InputControl> input = InputControl::instance();
    return Input::IsHeld(Key::Escape) || (input && input->controlHandling().IsButton("B"));
}

}  // namespace

VARNEL_REGISTER(UIModeOptions);

void UIModeOptions::Describe(Type<UIModeOptions>& type) { type.Readable("isVisible", &UIModeOptions::isVisible); }

void UIModeOptions::ListNeeds(Needs& needs) const {
    SingleTemp<UIModeOptions>::ListNeeds(needs);
    needs.AddShownInPlay(Object());
}

void UIModeOptions::OnShowMatch(MatchTypes type) {
    SetIsVisible(true);
    for (const auto& page : {death, race}) {
        if (page) page->SetIsShow(page->type == type);
    }
}

bool UIModeOptions::isVisible() const { return anim && anim->GetBool(SHOW_MODE); }

void UIModeOptions::SetIsVisible(bool isShown) {
    if (anim) anim->SetBool(SHOW_MODE, isShown);
}

bool UIModeOptions::isShowAnimState() const { return anim && anim->IsInState(OPEN_STATE); }
bool UIModeOptions::isHideAnimState() const { return anim && anim->IsInState(CLOSED_STATE); }

void UIModeOptions::LeaveFor(std::string_view sceneName) {
    if (!std::exchange(waitForFadeOut, true)) Start(FadeTo(std::string(sceneName)));
}

void UIModeOptions::OnCheck(Checker& checker) const {
    if (const auto own = Get<Animator>()) own->Expect(checker, {SHOW_MODE}, {OPEN_STATE, CLOSED_STATE});
}

void UIModeOptions::OnCreate() {
    SingleTemp::OnCreate();
    if (IsDestroyed()) return;
    anim = Require<Animator>();
    for (const auto& page : Utils::ToList<UIModeMatch>(Object()))
        (page->type == MatchTypes::race ? race : death) = page;
}

void UIModeOptions::OnFirstFrame() {
    if (const auto fade = Scene::FindByName(MENU_FADE)) fadeOut = fade->Require<Animator>();
    modes = Modesdoc::Load();
    for (const auto& page : {death, race}) {
        if (!page) continue;
        page->SetIsShow(false);
        page->Initiation(modes);
    }
}

void UIModeOptions::OnFrame() {
    if (IsLeaveHeld() && isHideAnimState()) LeaveFor(MAIN_MENU_SCENE);
}

Routine UIModeOptions::FadeTo(std::string sceneName) {
    co_await FadeMenuOut(fadeOut, 0, /*isFirstLookAtOnce=*/true);
    FxLoaderView::LoadScene(sceneName);
}

}  // namespace Varnel::Game
