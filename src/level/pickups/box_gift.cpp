/*
 * Runs a crate as two alternating states. `StateClose` waits until the trigger has stored a player
 * in `guyOpen`; `StateOpen` gives the content, starts the blinking and waits for `closeAgain`. The
 * blinking is a separate routine, so its length does not hold up the states.
 */
#include "level/pickups/box_gift.h"

#include "core/common/tags.h"

namespace Varnel::Game {

void BoxGift::Describe(Type<BoxGift>& type) {
    type.Setting("blinkTime", &BoxGift::blinkTime)
        .Setting("blinkFrameTime", &BoxGift::blinkFrameTime)
        .Setting("blinkWaitStartTime", &BoxGift::blinkWaitStartTime)
        .Readable("IsActive", &BoxGift::IsActive)
        .Readable("state", &BoxGift::state)
        .Operation("OnCloseAgain", &BoxGift::OnCloseAgain)
        .Operation("OnResurrection", &BoxGift::OnResurrection);
}

void BoxGift::SetOpenCloseObjects(std::string_view closedPicture) {
    sprite = Require(closedPicture);
    spriteOpen = sprite ? sprite->Find<SpriteRenderer>("../open") : nullptr;
    guyOpen = nullptr;
    closeAgain = false;
    isOnOffer = true;
    state.Restart(&BoxGift::StateClose);
}

void BoxGift::OnCloseAgain() {
    closeAgain = true;
    guyOpen = nullptr;
    if (spriteOpen) spriteOpen->SetEnabled(true);
}

void BoxGift::OnTriggerEnter(Collider& other) {
    // The first player keeps the claim; others are ignored until `guyOpen` is cleared.
    if (!guyOpen && other.Object().Tag() == Tags::TAG_PLAYER) guyOpen = &other;
}

State BoxGift::StateClose() {
    isOnOffer = true;
    ShowSpritesClose();
    while (!guyOpen) co_yield true;
    state.SetState(&BoxGift::StateOpen);
}

State BoxGift::StateOpen() {
    isOnOffer = false;
    ShowSpritesOpenBlink();
    while (!closeAgain) co_yield true;
    state.SetState(&BoxGift::StateClose);
    // Drops anyone who entered since `OnCloseAgain`, or the crate would open again at once.
    guyOpen = nullptr;
    closeAgain = false;
}

void BoxGift::ShowSpritesClose() {
    if (sprite) sprite->SetActive(true);
}

void BoxGift::ShowSpritesOpenBlink() {
    if (guyOpen) OnBoxOpen(*guyOpen);
    Start(BoxOpen());
}

Routine BoxGift::BoxOpen() {
    if (sprite) sprite->SetActive(false);
    if (!spriteOpen) co_return;

    spriteOpen->Object().SetActive(true);
    spriteOpen->SetEnabled(true);
    co_await Wait(blinkWaitStartTime);
    // `blinkFrameTime` must be above 0, since adding it is what ends the loop. The defaults, 3 and
    // 0.2, give about 15 switches.
    for (float blinked = 0; blinked < blinkTime; blinked += blinkFrameTime) {
        co_await Wait(blinkFrameTime);
        spriteOpen->SetEnabled(!spriteOpen->IsEnabled());
    }
    // Ends hidden, whether the number of switches was odd or even.
    spriteOpen->SetEnabled(false);
    spriteOpen->Object().SetActive(false);
}

VARNEL_REGISTER(BoxGift);

}  // namespace Varnel::Game
