/*
 * Moves through a row of items, continue, exit and an optional reset, with one state per item and
 * a transition state between neighbours. Input is read from the pad, the keyboard or both, and a
 * choice is passed to the UIPauseLevel on the parent. Exit first goes through UIPauseChoose, which
 * borrows this class's input queries and arrows. The strip follows the panel: it wakes when the
 * pause is fully shown and, after continue, waits until it is hidden.
 */
#include "ui/pause/ui_pause_stripe.h"

#include <functional>

#include "input/bindings/input_control.h"
#include "ui/pause/ui_pause_choose.h"

namespace Varnel::Game {

VARNEL_REGISTER(UIPauseStripe);

void UIPauseStripe::Describe(Type<UIPauseStripe>& type) {
    type.Setting("sizeOnChange", &UIPauseStripe::sizeOnChange)
        .Setting("colorOnChange", &UIPauseStripe::colorOnChange)
        .Setting("timeOnChange", &UIPauseStripe::timeOnChange)
        .Readable("state", &UIPauseStripe::state);
}

bool UIPauseStripe::isMovePress() const { return EitherSet(&PropertyControl::IsMove); }

// The devices are added up, and an absent one counts as 0. A pad at 0.5 and a key at -1 give -0.5,
// which is left, while equal and opposite input gives no direction although isMovePress may be
// true.
float UIPauseStripe::isMovePressDirection() const {
    return (joy ? joy->HorizontalDirection().x : 0) + (key ? key->HorizontalDirection().x : 0);
}

bool UIPauseStripe::isPressA() const {
    return Input::WentDown(Key::Return) || EitherSet(&PropertyControl::IsJumpPressDown);
}

bool UIPauseStripe::isPressB() const {
    return Input::WentDown(Key::Escape) || EitherSet(&PropertyControl::IsShootPressDown);
}

// Changes only the arrow's size and colour. OnHideArrow comes here as well, with size 1 and the
// stored colour, so it ends a flash without making the arrow disappear.
void UIPauseStripe::OnShowArrow(Side side, float size, Color color) {
    UiImage& arrow = side == Side::left ? *buttonLeft : *buttonRight;
    arrow.Object().SetLocalScale(Vec3(size));
    arrow.color = color;
}

void UIPauseStripe::OnCreate() {
    txtContinue = Require("continue");
    txtExit = Require("exit");
    // Looked up with Find because it may be absent; OnFirstFrame does not insist on it either.
    txtReset = Find("reset");
    buttonLeft = Require<UiImage>("L");
    buttonRight = Require<UiImage>("R");
    chosse = Require<UIPauseChoose>("Choose");
    parent = Require<UIPauseLevel>("..");
    // The left arrow's colour is later given back to both arrows.
    if (buttonLeft) backupColor = buttonLeft->color;
}

void UIPauseStripe::OnFirstFrame() {
    if (txtContinue && txtExit && buttonLeft && buttonRight && chosse && parent) {
        state.Restart(&UIPauseStripe::StWaitForPause);
    }
}

State UIPauseStripe::StWaitForPause() {
    const auto input = InputControl::instance();
    // The devices are fetched again before each pause, so a change between pauses is picked up.
    joy = input ? input->joypad() : nullptr;
    key = input ? input->keyboardFirst() : nullptr;
    // Each pause starts on continue, whatever was chosen last time.
    ShowItem(txtContinue);
    do {
        co_yield true;
    } while (!parent->isPauseOn());
    state.SetState(&UIPauseStripe::StIdleContinue);
}

State UIPauseStripe::StIdleContinue() {
    ShowArrows(false, true);
    while (true) {
        if (isMovePressDirection() > 0) co_return Move(Side::right, &UIPauseStripe::StChangeToExit);
        // On the first item both buttons mean the same, as backing out of the pause also continues
        // the game.
        if (isPressA() || isPressB()) co_return state.SetState(&UIPauseStripe::StPressContinue);
        co_yield true;
    }
}

State UIPauseStripe::StIdleExit() {
    ShowArrows(true, true);
    while (true) {
        if (isMovePressDirection() < 0) co_return Move(Side::left, &UIPauseStripe::StChangeToContinue);
        // Without a reset item there is nothing further right, and the direction is ignored.
        if (isMovePressDirection() > 0 && txtReset) co_return Move(Side::right, &UIPauseStripe::StChangeToReset);
        if (isPressA()) co_return state.SetState(&UIPauseStripe::StPressExit);
        if (isPressB()) co_return state.SetState(&UIPauseStripe::StPressContinue);
        co_yield true;
    }
}

State UIPauseStripe::StIdleReset() {
    ShowArrows(true, false);
    while (true) {
        if (isMovePressDirection() < 0) co_return Move(Side::left, &UIPauseStripe::StChangeToExit);
        if (isPressA() || isPressB()) co_return state.SetState(&UIPauseStripe::StPressReset);
        co_yield true;
    }
}

State UIPauseStripe::StChange(Ref<SceneObject> item, States::StateMethod idle) {
    ShowItem(item);
    OnShowArrow(msgDir, sizeOnChange, colorOnChange);
    // Runs on unscaled time, because the game's own clock stands still during the pause.
    const float flashEnd = Time::UnscaledNow() + timeOnChange;
    do {
        co_yield true;
    } while (Time::UnscaledNow() < flashEnd);
    OnHideArrow(msgDir);
    // A direction still held would otherwise carry the selection on to the next item.
    do {
        co_yield true;
    } while (isMovePress());
    state.SetState(idle);
}

State UIPauseStripe::StPressContinue() {
    parent->OnShowContinue();
    // Going back sooner would find the panel still shown, and the strip would start to take input
    // again while it closes.
    do {
        co_yield true;
    } while (!parent->isIdle());
    state.SetState(&UIPauseStripe::StWaitForPause);
}

State UIPauseStripe::StPressExit() {
    using enum UIPauseChoose::UsedResult;
    chosse->isShow = true;
    while (chosse->usedResult == wait) co_yield true;
    // Lowering isShow lets a refused question hide itself. The result can still be read on the
    // next line, since only the question's own steps reset it.
    chosse->isShow = false;
    // After a no the strip returns to the exit item, with the pause still open.
    state.SetState(chosse->usedResult == yes ? &UIPauseStripe::StGoExit : &UIPauseStripe::StIdleExit);
}

State UIPauseStripe::StGoExit() {
    // The parent will load another scene, so the strip idles from here on and takes no more input.
    parent->OnShowExit();
    while (true) co_yield true;
}

State UIPauseStripe::StPressReset() {
    parent->OnShowRestore();
    while (true) co_yield true;
}

void UIPauseStripe::Move(Side side, States::StateMethod change) {
    // Stored before the change of state, because state methods take no arguments. Exit can be
    // reached from either side, so its transition could not tell which arrow to flash.
    msgDir = side;
    state.SetState(change);
}

void UIPauseStripe::ShowItem(Ref<SceneObject> item) {
    // Shows the given item and hides the others, passing over an absent reset.
    for (const auto& label : {txtContinue, txtExit, txtReset}) {
        if (label) label->SetActive(label == item);
    }
}

void UIPauseStripe::ShowArrows(bool left, bool right) {
    buttonLeft->Object().SetActive(left);
    buttonRight->Object().SetActive(right);
}

bool UIPauseStripe::EitherSet(bool (PropertyControl::*query)() const) const {
    // Either device is enough, and with neither present the answer is false.
    return (joy && std::invoke(query, *joy)) || (key && std::invoke(query, *key));
}

}  // namespace Varnel::Game
