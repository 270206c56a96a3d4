/*
 * Decides which slot a gun goes into or is thrown from, and keeps the movement profile in step
 * with that. Before a new gun is taken, the slots that it excludes are emptied: both hands for a
 * super gun, the super slot for a hand gun. The slot itself then does the swap. Throwing is a
 * routine per press, guarded by flags that outlive it.
 */
#include "player/guns/two_manager.h"

#include "player/guns/guns_manager.h"
#include "player/guns/throwed_gun.h"
#include "player/guy/guy.h"

namespace Varnel::Game {

namespace {
/// Seconds between two looks at whether the throw control is still held.
constexpr float RELEASE_CHECK_INTERVAL = 0.1f;
constexpr float PAUSED_BELOW_TIME_SCALE = 0.005f;
}  // namespace

VARNEL_REGISTER(TwoManager);

void TwoManager::Describe(Type<TwoManager>& type) {
    type.Readable("anyActiveCount", &TwoManager::anyActiveCount)
        .Readable("ActiveGunNameA", &TwoManager::ActiveGunNameA)
        .Readable("ActiveGunNameB", &TwoManager::ActiveGunNameB)
        .Readable("ActiveGunNameBig", &TwoManager::ActiveGunNameBig)
        .Readable("isThrowNow", &TwoManager::isThrowNow)
        .Operation("OnThrowAll", &TwoManager::OnThrowAll);
}

void TwoManager::OnCreate() {
    gunManager1 = Require<GunsManager>("guns 1");
    gunManager2 = Require<GunsManager>("guns 2");
    // Kept as a plain GunsManager, so that the loops below can treat the three slots alike.
    superGunManager = Require<SuperGunManager>("big_guns");
}

void TwoManager::OnFrame() {
    if (Time::Scale() < PAUSED_BELOW_TIME_SCALE) return;
    // The flag stays set for the whole press, so one press starts one routine and throws one gun
    // at most.
    if (!isTryThrowGun && Wearer().IsControlThrow()) Start(ThrowUntilReleased());
}

void TwoManager::TakeNewGun(ThrowedGun& pickup) {
    if (superGunManager->IsGunExist(pickup)) {
        gunManager1->ThrowActiveGun();
        gunManager2->ThrowActiveGun();
        SelectHoldOf(*superGunManager);
        // A super gun that is already held is thrown by the swap within GunTaken.
        superGunManager->GunTaken(pickup);
    } else {
        // Chosen once and kept: MakeReady can flip addToOne, after which NextHand would name the
        // other hand.
        GunsManager& hand = NextHand();
        MakeReady(hand);
        hand.GunTaken(pickup);
    }
}

void TwoManager::OnRandomWeapon(Ref<IWeaponCrate> boxGun) {
    GunsManager& hand = NextHand();
    // Must come before MakeReady, or the super gun would be thrown with nothing to replace it.
    if (hand.OwnedGuns().empty()) return;
    MakeReady(hand);
    const GunsManager& otherHand = &hand == gunManager1 ? *gunManager2 : *gunManager1;
    hand.OnRandomWeapon(boxGun, otherHand.CurrentGun());
}

// Hand 1 fills first, then hand 2. Filling either leaves addToOne true, so a third gun replaces
// the one in hand 1, a fourth the one in hand 2, and a fifth goes to hand 1 again.
GunsManager& TwoManager::NextHand() const {
    if (!gunManager1->IsActiveGun()) return *gunManager1;
    if (!gunManager2->IsActiveGun()) return *gunManager2;
    return addToOne ? *gunManager1 : *gunManager2;
}

// Must run while the hand still shows whether it is empty, so before GunTaken. A full hand only
// passes the turn on, since swapping its gun does not change how many are held.
void TwoManager::MakeReady(const GunsManager& hand) {
    superGunManager->ThrowActiveGun();
    if (hand.IsActiveGun()) {
        addToOne = !addToOne;
    } else {
        SelectHoldOf(hand);
    }
}

void TwoManager::SelectHoldOf(const GunsManager& slot) {
    Wearer().Properties().SelectProperty(&slot == gunManager1   ? PlayerProperty::HOLD_NAME_GUN
                                         : &slot == gunManager2 ? PlayerProperty::HOLD_NAME_GUN_SECOND
                                                                : PlayerProperty::HOLD_NAME_SUPER_GUN);
    addToOne = &slot != superGunManager;
}

void TwoManager::OnThrowAll() {
    for (const auto& slot : {gunManager2, gunManager1, superGunManager}) slot->ThrowActiveGun();
    // All slots are empty now, whatever was held before.
    Wearer().Properties().SelectProperty(PlayerProperty::HOLD_NAME_NOTHING);
}

Routine TwoManager::ThrowUntilReleased() {
    // Set even if there is nothing to throw. Otherwise a gun picked up while the control is still
    // held would be thrown at once.
    isTryThrowGun = true;
    if (ThrowOneGun()) isThrowNow = true;
    // The wait comes first, so even a short press blocks the next for 0.1 seconds. One of 0.25
    // seconds is found released at the third look, after about 0.3.
    do {
        co_await Wait(RELEASE_CHECK_INTERVAL);
    } while (Wearer().IsControlThrow());
    isTryThrowGun = isThrowNow = false;
}

// The second half of ThrowUntilReleased without the throw, for a press that is taken up again in
// OnEnable.
Routine TwoManager::AwaitRelease() {
    do {
        co_await Wait(RELEASE_CHECK_INTERVAL);
    } while (Wearer().IsControlThrow());
    isTryThrowGun = isThrowNow = false;
}

// Switching off (a teleport does) ends the routine of a press, but not the press: held through it, it throws no second
// gun, and it goes on keeping a grenade back if it threw a gun.
void TwoManager::OnEnable() {
    // The flags are members, so they are still set after the routine that would have cleared them
    // is gone.
    if (!isTryThrowGun) return;
    if (Wearer().IsControlThrow()) {
        Start(AwaitRelease());
    } else {
        isTryThrowGun = isThrowNow = false;
    }
}

bool TwoManager::ThrowOneGun() {
    for (const auto& slot : {superGunManager, gunManager2, gunManager1}) {
        if (!slot->IsActiveGun()) continue;
        // Guns go in the order super, hand 2, hand 1. After hand 2 the gun in hand 1 remains, so
        // the profile for one gun is chosen; after either of the others nothing is left.
        Wearer().Properties().SelectProperty(slot == gunManager2 ? PlayerProperty::HOLD_NAME_GUN
                                                                 : PlayerProperty::HOLD_NAME_NOTHING);
        slot->ThrowActiveGun();
        return true;
    }
    return false;
}

int TwoManager::anyActiveCount() const {
    return gunManager1->IsActiveGun() + gunManager2->IsActiveGun() + superGunManager->IsActiveGun();
}

void TwoManager::SetAnim(Guy& guy) {
    for (const auto& slot : {gunManager1, gunManager2, superGunManager}) slot->OnAnimationAbsolutely(*guy.mgAnims());
}

std::string TwoManager::ActiveGunNameA() const { return gunManager1->ActiveGunName(); }
std::string TwoManager::ActiveGunNameB() const { return gunManager2->ActiveGunName(); }
std::string TwoManager::ActiveGunNameBig() const { return superGunManager->ActiveGunName(); }

// Fills just this slot and, unlike TakeNewGun, empties no other. The three setters each choose a
// profile, so the last one called decides.
void TwoManager::SetActiveGunNameA(const std::string& name) {
    gunManager1->SetActiveGunName(name);
    SelectHoldOf(*gunManager1);
}

void TwoManager::SetActiveGunNameB(const std::string& name) {
    gunManager2->SetActiveGunName(name);
    SelectHoldOf(*gunManager2);
}

void TwoManager::SetActiveGunNameBig(const std::string& name) {
    superGunManager->SetActiveGunName(name);
    SelectHoldOf(*superGunManager);
}

}  // namespace Varnel::Game
