/*
 * Fills in what each crate gives. The jetpack and gun crates get their opening from the `BoxGift`
 * states and act in `OnBoxOpen`, while the cloner pickup answers whether it was taken. An opener
 * without a `Guy` receives nothing.
 */
#include "level/pickups/supply_crates.h"

#include <utility>

#include "core/pool/pool_manager.h"
#include "player/gear/jet_pack.h"
#include "player/gear/resurrector.h"
#include "player/guns/two_manager.h"
#include "player/guy/guy.h"

namespace Varnel::Game {

void BoxJetPack::Describe(Type<BoxJetPack>& type) {
    type.Base<BoxGift>()
        .Setting("fuelCount", &BoxJetPack::fuelCount)
        .Setting("throwJet", &BoxJetPack::throwJet)
        .Setting("spriteName", &BoxJetPack::spriteName)
        .Setting("smoke", &BoxJetPack::smoke)
        .Setting("isNoRespawn", &BoxJetPack::isNoRespawn)
        .Setting("newFuelCount", &BoxJetPack::newFuelCount);
}

void BoxJetPack::OnTrigger(Collider& player, int fuel) {
    // Has to be read before `OnTriggerEnter`, which may make this player the opener; afterwards a
    // new claim and an old one look alike.
    const bool wasOpener = IsOpener(player);
    OnTriggerEnter(player);
    newFuelCount = fuel;
    // A checkpoint puts the jetpack back as the level loads, so that it is worn from the first frame on. The crate
    // opens for the player a few frames later and, that once, has nothing more to give.
    if (wasOpener || !IsOpener(player)) return;
    handedOverTo = &player;
    HandOver(player);
}

void BoxJetPack::OnCloseAgain() {
    handedOverTo = nullptr;
    BoxGift::OnCloseAgain();
}

void BoxJetPack::OnBoxOpen(Collider& opener) {
    // The mark is cleared by whichever opening comes first, so it holds back one handover at most.
    if (std::exchange(handedOverTo, nullptr).Get() != &opener) HandOver(opener);
}

void BoxJetPack::HandOver(Collider& opener) {
    const Ref<Guy> guy = opener.Object().Get<Guy>();
    if (!guy) return;
    guy->mgJet()->SetJet(this);
    // With `fuelCount` 5 and `newFuelCount` 3, the count set here is 3.
    if (newFuelCount > 0) guy->mgJet()->SetFuelCount(newFuelCount);
}

void BoxJetPack::OnCheck(Checker& checker) const {
    PoolManager::Expect(checker, *this, throwJet);
    PoolManager::Expect(checker, *this, smoke);
}

void BoxWeapon::OnBoxOpen(Collider& opener) {
    const Ref<Guy> guy = opener.Object().Get<Guy>();
    if (!guy) return;
    guy->mgGuns()->OnRandomWeapon(this);
    if (guy->mgMultiContainer()) Start(WaitForNextClose());
}

Routine BoxWeapon::WaitForNextClose() {
    supportWait = RECLOSE_COUNT;
    do {
        co_await Wait(CRATE_REMINDER_INTERVAL);
    } while (supportWait-- > 0);
    OnCloseAgain();
}

bool BoxResurrection::OnActionTake(Collider& player) {
    const Ref<Guy> guy = player.Object().Get<Guy>();
    // A cloner that is already active is left alone, and the answer is false.
    if (!guy || guy->mgResurrect()->isActive()) return false;
    guy->mgResurrect()->OnTakeResurrect();
    return true;
}

VARNEL_REGISTER(BoxJetPack);
VARNEL_REGISTER(BoxWeapon);
VARNEL_REGISTER(BoxResurrection);

}  // namespace Varnel::Game
