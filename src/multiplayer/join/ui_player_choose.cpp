/*
 * Runs one join slot as a state machine that OnFrame steps. A free slot waits in StNoControl until
 * SetActive gives it a controller; StIdle then reads that controller and branches to browsing,
 * choosing or leaving, and each branch comes back to StIdle. Choices go up to the screen, which
 * passes them to the slots' lists so that a chosen character disappears from the others.
 */
#include "multiplayer/join/ui_player_choose.h"

#include "multiplayer/join/ui_players_manager.h"

namespace Varnel::Game {

VARNEL_REGISTER(UIPlayerChoose);

void UIPlayerChoose::ListNeeds(Needs& needs) const {
    Chooser::ListNeeds(needs);
    needs.AddShownInPlay(Object());
}

void UIPlayerChoose::Describe(Type<UIPlayerChoose>& type) {
    type.Setting("playerIndex", &UIPlayerChoose::playerIndex)
        .Setting("selectedSize", &UIPlayerChoose::flashScale)
        .Setting("selectedColor", &UIPlayerChoose::flashColor)
        .Setting("selectedTime", &UIPlayerChoose::flashSeconds)
        .Setting("audioSource", &UIPlayerChoose::flashSound)
        .Readable("state", &UIPlayerChoose::states)
        .Readable("isActive", &UIPlayerChoose::isActive)
        .Readable("character", &UIPlayerChoose::character)
        .Operation("OnDone", &UIPlayerChoose::OnDone);
}

void UIPlayerChoose::SetActive(std::shared_ptr<MultiPlayerControl> mpc) {
    if (!chooseList) return;
    multiControl = std::move(mpc);
    chooseList->SetActive(true);
    ShowArrows(true);
}

void UIPlayerChoose::OnAnotherPlayerChoose(const ChoosePlayerUnit& unit) {
    if (chooseList) chooseList->OnChoose(unit);
}

void UIPlayerChoose::OnPlayerUnChoose(const ChoosePlayerUnit& unit) {
    if (chooseList) chooseList->OnUnChoose(unit);
}

void UIPlayerChoose::OnCreate() {
    screen = Require<Multiplayer::UIPlayersManager>("..");
    selected = Require(CHILD_SELECTED);
    arrowLeft = Require<UiImage>(CHILD_ARROW_L);
    arrowRight = Require<UiImage>(CHILD_ARROW_R);
    const Ref<SceneObject> choose = Require(CHILD_CHOOSE);
    // With a part missing, chooseList stays empty, so isActive() stays false and the calls from
    // the screen return early.
    if (!screen || !selected || !arrowLeft || !arrowRight || !choose) return;
    chooseList.emplace(*choose);
    states.Restart(&UIPlayerChoose::StIdle);
}

State UIPlayerChoose::StIdle() {
    while (multiControl) {
        const float way = multiControl->HorizontalDirection().x;
        if (way < 0) co_return states.SetState(&UIPlayerChoose::StChooseLeft);
        if (way > 0) co_return states.SetState(&UIPlayerChoose::StChooseRight);
        if (multiControl->IsJump() || makeDone) co_return states.SetState(&UIPlayerChoose::StDone);
        if (IsBackHeld()) co_return states.SetState(&UIPlayerChoose::StDeactivate);
        co_yield true;
    }
    states.SetState(&UIPlayerChoose::StNoControl);
}

State UIPlayerChoose::StNoControl() {
    selected->SetActive(false);
    // A player may already hold the slot when this state begins, and then the arrows shown by
    // SetActive must stay. The wait below also lasts while jump is down, or the press that took
    // the slot would choose a character at once.
    ShowArrows(multiControl != nullptr);
    while (!multiControl || multiControl->IsJump()) co_yield true;
    states.SetState(&UIPlayerChoose::StIdle);
}

State UIPlayerChoose::StChooseLeft() {
    Flash(arrowLeft);
    chooseList->OnListMoveLeft();
    while (multiControl->IsMove() || IsFlashing()) co_yield true;
    states.SetState(&UIPlayerChoose::StIdle);
}

State UIPlayerChoose::StChooseRight() {
    Flash(arrowRight);
    chooseList->OnListMoveRight();
    while (multiControl->IsMove() || IsFlashing()) co_yield true;
    states.SetState(&UIPlayerChoose::StIdle);
}

State UIPlayerChoose::StDone() {
    // StIdle is where the request is read, so an OnDone made during a flash stays pending until
    // then. Clearing it here lets one request make one choice.
    makeDone = false;
    ShowChoose(true);
    screen->OnPlayerSelected(chooseList->selected());
    while (!IsBackHeld()) co_yield true;
    states.SetState(&UIPlayerChoose::StBack);
}

State UIPlayerChoose::StBack() {
    // Back must be let go before the choice is returned, or StIdle would see it still held and
    // give up the slot too.
    do {
        co_yield true;
    } while (IsBackHeld());
    // This slot no longer counts as done by now, so the check in this call stops a running
    // countdown.
    screen->OnPlayerUnSelected(chooseList->selected());
    ShowChoose(false);
    states.SetState(&UIPlayerChoose::StIdle);
}

State UIPlayerChoose::StDeactivate() {
    // isActive() depends on the controller, so it must be gone before CheckCountdown counts the
    // slots.
    multiControl = nullptr;
    chooseList->SetActive(false);
    screen->CheckCountdown();
    co_yield true;
    states.SetState(&UIPlayerChoose::StIdle);
}

// The keyboard sets share Escape, so each backs out with its own fire key.
bool UIPlayerChoose::IsBackHeld() const {
    return multiControl->IsPadSet() ? multiControl->IsBack() : multiControl->IsShoot();
}

void UIPlayerChoose::ShowChoose(bool isChosen) const {
    ShowArrows(!isChosen);
    selected->SetActive(isChosen);
    if (const auto picture = selected->Require(chooseList->selected().name())) picture->SetActive(isChosen);
}

void UIPlayerChoose::ShowArrows(bool isShown) const {
    arrowLeft->Object().SetActive(isShown);
    arrowRight->Object().SetActive(isShown);
}

}  // namespace Varnel::Game
