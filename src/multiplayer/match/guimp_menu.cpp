/*
 * Lets the players choose between a rematch and the stage menu after a match. OnShow sets the
 * animator going and locks the pause; the state machine waits until the menu has appeared, then
 * reads the players' input in StIdle. StSelect covers the screen with the fade, gives the pause
 * back and loads the chosen scene.
 */
#include "multiplayer/match/guimp_menu.h"

#include "core/loading/fx_loader_view.h"
#include "multiplayer/common/any_player.h"
#include "multiplayer/container_mulit_player.h"
#include "progression/services.h"

namespace Varnel::Game {

namespace {

constexpr std::string_view SHOWN_STATE = "Multi_Menu_Rematch_stop";
constexpr std::string_view FADE_PATH = "../../FADE_MP";
constexpr std::string_view FADE_START = "start";
constexpr std::string_view FADE_COVERED_STATE = "Multi_fade_wait";

}  // namespace

VARNEL_REGISTER(GUIMPMenu);

void GUIMPMenu::Describe(Type<GUIMPMenu>& type) {
    type.Setting("selectedColor", &GUIMPMenu::flashColor)
        .Setting("selectedTime", &GUIMPMenu::flashSeconds)
        .Setting("selectedSize", &GUIMPMenu::flashScale)
        .Setting("audioSource", &GUIMPMenu::flashSound)
        .Readable("state", &GUIMPMenu::states);
}

void GUIMPMenu::OnShow() const {
    if (anim) anim->SetBool(ANIM_MSG_SHOW, true);
    LockPause(true);
}

bool GUIMPMenu::isMenuRematchStop() const { return anim && anim->IsInState(SHOWN_STATE); }

void GUIMPMenu::OnCheck(Checker& checker) const {
    // Looks the animator up afresh, since anim is not set before OnCreate.
    if (const auto own = Get<Animator>()) own->Expect(checker, {ANIM_MSG_SHOW}, {SHOWN_STATE});
    if (const auto fade = Find<Animator>(FADE_PATH)) fade->Expect(checker, {FADE_START}, {FADE_COVERED_STATE});
}

void GUIMPMenu::OnCreate() {
    anim = Require<Animator>();
    rematchEntry = Require("Selection/Choose/rematch");
    exitEntry = Require("Selection/Choose/exit");
    arrowUp = Require<UiImage>("Selection/up");
    arrowDown = Require<UiImage>("Selection/down");
    // Select needs both entries. With one missing the states are not started, so the menu does not
    // get as far as reading input.
    if (!rematchEntry || !exitEntry) return;
    Select(true);
    states.Restart(&GUIMPMenu::StWaitForEnd);
}

State GUIMPMenu::StWaitForEnd() {
    while (!isMenuRematchStop()) co_yield true;
    states.SetState(&GUIMPMenu::StIdle);
}

State GUIMPMenu::StIdle() {
    while (true) {
        if (AnyPlayer::IsUp()) co_return states.SetState(&GUIMPMenu::StArrowUp);
        if (AnyPlayer::IsDown()) co_return states.SetState(&GUIMPMenu::StArrowDown);
        if (AnyPlayer::IsJump()) co_return states.SetState(&GUIMPMenu::StSelect);
        co_yield true;
    }
}

State GUIMPMenu::StArrowUp() {
    Flash(arrowUp);
    // With two entries, up and down both just switch to the other one. The wait below lasts until
    // the key is released, so a held key switches once.
    Select(!isRematch);
    while (IsFlashing() || AnyPlayer::IsUp()) co_yield true;
    states.SetState(&GUIMPMenu::StIdle);
}

State GUIMPMenu::StArrowDown() {
    Flash(arrowDown);
    Select(!isRematch);
    while (IsFlashing() || AnyPlayer::IsDown()) co_yield true;
    states.SetState(&GUIMPMenu::StIdle);
}

State GUIMPMenu::StSelect() {
    const Ref<Animator> fade = Require<Animator>(FADE_PATH);
    if (fade) {
        fade->Object().SetActive(true);
        fade->SetBool(FADE_START, true);
    }
    EndLevelMusic();
    while (fade && !fade->IsInState(FADE_COVERED_STATE)) co_yield true;
    // Comes after the wait, so that the pause lock from OnShow holds until the fade covers the
    // screen. Without a fade there is no wait.
    LockPause(false);
    // The endless loop below keeps the machine in this state, so a later press cannot ask for a
    // second load.
    FxLoaderView::LoadScene(isRematch ? FxLoaderView::currentLevelName() : ContainerMulitPlayer::STAGE_MENU);
    while (true) co_yield true;
}

void GUIMPMenu::Select(bool rematch) {
    isRematch = rematch;
    rematchEntry->SetActive(rematch);
    exitEntry->SetActive(!rematch);
}

}  // namespace Varnel::Game
