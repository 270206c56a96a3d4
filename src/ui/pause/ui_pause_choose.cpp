/*
 * Asks yes or no on behalf of the strip on its parent, whose input it reads. The strip raises
 * isShow and waits for usedResult to leave wait, then lowers isShow again. After a no this hides
 * the question and readies it for the next time; a yes is final.
 */
#include "ui/pause/ui_pause_choose.h"

namespace Varnel::Game {

VARNEL_REGISTER(UIPauseChoose);

void UIPauseChoose::Describe(Type<UIPauseChoose>& type) {
    type.Setting("sizeOnChange", &UIPauseChoose::sizeOnChange)
        .Setting("colorOnChange", &UIPauseChoose::colorOnChange)
        .Setting("timeOnChange", &UIPauseChoose::timeOnChange)
        .Readable("state", &UIPauseChoose::state);
}

void UIPauseChoose::OnCreate() {
    txtYes = Require("yes");
    txtNo = Require("no");
    questionFrame = Require("frame");
    parent = Require<UIPauseStripe>("..");
}

void UIPauseChoose::OnFirstFrame() {
    // If a child or the strip is absent, the machine never starts.
    if (txtYes && txtNo && questionFrame && parent) state.Restart(&UIPauseChoose::StIdle);
}

State UIPauseChoose::StIdle() {
    usedResult = UsedResult::wait;
    txtYes->SetActive(false);
    txtNo->SetActive(false);
    questionFrame->SetActive(false);
    while (!isShow) co_yield true;
    state.SetState(&UIPauseChoose::StFirstShow);
}

State UIPauseChoose::StFirstShow() {
    ShowAnswer(Side::right);
    questionFrame->SetActive(true);
    // This frame keeps the key press that opened the question from answering it too.
    co_yield true;
    state.SetState(&UIPauseChoose::StIdleNo);
}

State UIPauseChoose::StIdleNo() {
    usedResult = UsedResult::wait;
    while (true) {
        // Closing comes first: once the strip has taken the answer, nobody would hear another.
        if (!isShow) co_return state.SetState(&UIPauseChoose::StIdle);
        if (parent->isMovePressDirection() < 0) co_return state.SetState(&UIPauseChoose::StChangeToYes);
        // The state stays here after a no, holding the result until the strip has read it and
        // lowered isShow.
        if (parent->isPressA()) usedResult = UsedResult::no;
        co_yield true;
    }
}

State UIPauseChoose::StIdleYes() {
    usedResult = UsedResult::wait;
    while (true) {
        // isShow needs no test here: the strip lowers it only after an answer, and this state
        // leaves as it gives one.
        if (parent->isMovePressDirection() > 0) co_return state.SetState(&UIPauseChoose::StChangeToNo);
        if (parent->isPressA()) break;
        co_yield true;
    }
    usedResult = UsedResult::yes;
    state.SetState(&UIPauseChoose::StOnExit);
}

State UIPauseChoose::StChange(Side side, States::StateMethod idle) {
    ShowAnswer(side);
    parent->OnShowArrow(side, sizeOnChange, colorOnChange);
    // Unscaled, since the pause sets the time scale to 0. A flash begun at 10 s with 0.25 s to
    // last ends at 10.25 s.
    const float flashEnd = Time::UnscaledNow() + timeOnChange;
    do {
        co_yield true;
    } while (Time::UnscaledNow() < flashEnd);
    parent->OnHideArrow(side);
    // Waits for the direction to be released, so that holding it moves one step only.
    do {
        co_yield true;
    } while (parent->isMovePress());
    state.SetState(idle);
}

State UIPauseChoose::StOnExit() {
    while (true) co_yield true;
}

void UIPauseChoose::ShowAnswer(Side side) {
    txtYes->SetActive(side == Side::left);
    txtNo->SetActive(side == Side::right);
}

}  // namespace Varnel::Game
