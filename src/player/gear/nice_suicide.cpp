/*
 * Counts down while the player stands idle and holds down, first until it is loaded and then until
 * it fires, about 2.35 seconds in all by default. Letting go in either stage returns to idle, and
 * the next hold starts from the full time.
 */
#include "player/gear/nice_suicide.h"

#include "player/guy/guy.h"

namespace Varnel::Game {

VARNEL_REGISTER(NiceSuicide);

void NiceSuicide::Describe(Type<NiceSuicide>& type) {
    type.Setting("timeUsed", &NiceSuicide::timeUsed)
        .Setting("waitForLoaded", &NiceSuicide::waitForLoaded)
        .Setting("showTimeGet", &NiceSuicide::loadedTime)
        .Setting("unitToShow", &NiceSuicide::unitToShow)
        .Readable("state", &NiceSuicide::state);
}

State NiceSuicide::StIdle() {
    SetViews(Views::none);
    while (!IsHeld()) co_yield true;
    state.SetState(&NiceSuicide::StWaitForLoaded);
    SetViews(Views::loaded);
}

State NiceSuicide::StWaitForLoaded() {
    for (float timer = waitForLoaded; KeepCounting(timer, &NiceSuicide::StLoaded);) co_yield true;
}

State NiceSuicide::StLoaded() {
    SetViews(Views::used);
    for (float timer = timeUsed; KeepCounting(timer, &NiceSuicide::StUsed);) co_yield true;
}

// No state follows this one, which is why it fires only once.
State NiceSuicide::StUsed() {
    // No later state would take the look off the dead player.
    SetViews(Views::none);
    Scene::Instantiate(unitToShow, Position());
    Wearer().OnInstancKill(HitMessage{.Speed = -Wearer().Direction(), .Hit = HitType::Deathtouch});
    while (true) co_yield true;
}

bool NiceSuicide::IsHeld() const { return Wearer().IsControlDownBesideVPad() && Wearer().isIdle(); }

bool NiceSuicide::KeepCounting(float& timer, States::StateMethod next) {
    if (timer >= 0 && IsHeld()) {
        timer -= Time::Delta();
        return true;
    }
    // A timer that has run out wins over a release on the same frame. At 0.1 seconds a frame, 0.35
    // falls to -0.05 in four calls, and the fifth moves on.
    state.SetState(timer < 0 ? next : &NiceSuicide::StIdle);
    return false;
}

}  // namespace Varnel::Game
