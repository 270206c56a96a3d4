/*
 * Turns a player's approach into one blinking fuse and then an explosion. OnFrame looks for a
 * player while the mine is idle and starts Blink, which ends in DestroyMe. Enabling arms the mine
 * again, and a pull from the pool restores the light that the first frame recorded.
 */
#include "enemies/traps/mine.h"

#include "core/common/layers.h"
#include "core/pool/pool_manager.h"
#include "platform/render/outline.h"

namespace Varnel::Game {

void Mine::Describe(Type<Mine>& type) {
    type.Base<Enemy>()
        .Setting("rayObserv", &Mine::rayObserv)
        .Setting("timeBlink", &Mine::timeBlink)
        .Setting("blinkCount", &Mine::blinkCount)
        .Setting("destroyPrefab", &Mine::destroyPrefab)
        .Setting("liveDestroyPref", &Mine::liveDestroyPref)
        .Readable("isIdle", &Mine::isIdle);
}

void Mine::OnCheck(Checker& checker) const {
    Enemy::OnCheck(checker);
    PoolManager::Expect(checker, *this, destroyPrefab);
}

void Mine::OnOutline(Outline& outline) const { outline.Circle(Position(), rayObserv, Colors::BLUE); }

void Mine::OnEnable() {
    Enemy::OnEnable();
    isIdle = true;
}

void Mine::OnFirstFrame() {
    Enemy::OnFirstFrame();
    sprite = Require("sprite");
    // Read before Blink can change the light, so that OnPulled can bring back the authored look.
    isAuthoredLit = sprite && sprite->IsActiveSelf();
}

void Mine::OnPulled() {
    Enemy::OnPulled();
    SetLight(isAuthoredLit);
}

void Mine::OnFrame() {
    if (!isIdle || !Physics::OverlapCircle(Position(), rayObserv, LayersManager::LAYER_MASK_PLAYER)) return;
    // Cleared before the routine starts, so later frames start no second fuse. A player who walks
    // away does not stop it.
    isIdle = false;
    Start(Blink());
}

Routine Mine::Blink() {
    for (int blink = 0; blink < blinkCount; ++blink) {
        // Even counts are dark and odd ones lit. With the defaults, 40 changes of 0.15 seconds
        // make a fuse of 6 seconds; a count of 0 explodes without a wait.
        SetLight(blink % 2 == 1);
        co_await Wait(timeBlink);
    }
    SetLight(false);
    DestroyMe();
}

void Mine::SetLight(bool isLit) {
    if (sprite) sprite->SetActive(isLit);
}

void Mine::DestroyMe() {
    // Out of play first, so that its own blast cannot set it off again.
    Object().SetActive(false);
    ShowDie({.exploObject = destroyPrefab, .position = Position(), .time = liveDestroyPref});
}

VARNEL_REGISTER(Mine);

}  // namespace Varnel::Game
