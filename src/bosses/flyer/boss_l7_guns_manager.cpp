/*
 * Runs the weapon bay as a state machine stepped once a frame. StIdle polls TakeRequest until
 * something is asked for, the chosen state works until its flag drops or the turrets are
 * destroyed, and control returns to StIdle. The gun states share one cover, and a new request
 * waits until the running state has closed it and ended.
 */
#include "bosses/flyer/boss_l7_guns_manager.h"

#include "platform/animation/animator.h"

namespace Varnel::Game {
namespace {

constexpr std::string_view COVER_OPEN = "guns_on", COVER_CLOSED = "guns_off";

}  // namespace

VARNEL_REGISTER(BossL7GunsManager);

void BossL7GunsManager::Describe(Type<BossL7GunsManager>& type) {
    type.Setting("timeShowTurrent", &BossL7GunsManager::timeShowTurrent).Readable("state", &BossL7GunsManager::states);
}

void BossL7GunsManager::OnCheck(Checker& checker) const {
    if (const auto cover = Require<Animator>("guns"))
        cover->Expect(checker, {GUNS_ANIM_SHOW}, {COVER_OPEN, COVER_CLOSED});
}

void BossL7GunsManager::OnFirstFrame() {
    gunsTurrents = Require<BossL7Turrents>("turrets");
    gunsLaser = Require<BossL7Laser>("guns/1_laser");
    gunsEnergyBalls = Require<BossL7EnergyBalls>("guns/1_energyballs");
    gunsTriplecannon = Require<BossL7Triplecannon>("guns/1_triple");
    gunsLiftUp = Require<BossL7LiftUp>("side_lasers");
    gunsLaserShock = Require<BossL7LaserShock>("liser shock");
    gunsAnims = Require<Animator>("guns");
    states.Restart(&BossL7GunsManager::StIdle);
}

bool BossL7GunsManager::isAnimGunsOn() const { return gunsAnims->IsInState(COVER_OPEN); }
bool BossL7GunsManager::isAnimGunsOff() const { return gunsAnims->IsInState(COVER_CLOSED); }
void BossL7GunsManager::OpenCover(bool isOpen) { gunsAnims->SetBool(GUNS_ANIM_SHOW, isOpen); }

// The order of the tests is the priority when several requests stand at once. The turret message
// is used up here, while the show flags are only read: the caller clears them, and one set again
// while the cover closes is picked up from StIdle.
States::StateMethod BossL7GunsManager::TakeRequest() {
    if (std::exchange(msgShowGunTurrent, false)) return &BossL7GunsManager::StGunTurrent;
    if (showLaser) return &BossL7GunsManager::StGunLaser;
    if (showEnergyBalls) return &BossL7GunsManager::StGunEnergyBalls;
    if (showTriplecannon) return &BossL7GunsManager::StGunTriplecannon;
    if (showLiftUp) return &BossL7GunsManager::StGunLiftUp;
    if (showLaserShock) return &BossL7GunsManager::StGunLaserShock;
    return nullptr;
}

State BossL7GunsManager::StIdle() {
    States::StateMethod request;
    while (!(request = TakeRequest())) co_yield true;
    states.SetState(request);
}

// The cover is not touched here, and no time limit ends the second wait: other requests stay
// pending until the turrets are destroyed.
State BossL7GunsManager::StGunTurrent() {
    const float endTime = Time::Now() + timeShowTurrent;
    do co_yield true;
    while (Time::Now() < endTime);
    gunsTurrents->OnActiveGun();
    while (!isTurrentDestroy()) co_yield true;
    states.SetState(&BossL7GunsManager::StIdle);
}

State BossL7GunsManager::StGunLaser() {
    OpenCover(true);
    gunsLaser->SetActiveGun(true);
    do co_yield true;
    while (showLaser);
    OpenCover(false);
    // The gun stays active until the cover has shut, so it is switched off behind a closed cover.
    // Yielding before the first look gives the animator a frame to respond to OpenCover.
    do co_yield true;
    while (!isAnimGunsOff());
    gunsLaser->SetActiveGun(false);
    states.SetState(&BossL7GunsManager::StIdle);
}

State BossL7GunsManager::StGunEnergyBalls() {
    OpenCover(true);
    gunsEnergyBalls->SetActiveGun(true);
    do co_yield true;
    while (showEnergyBalls);
    OpenCover(false);
    do co_yield true;
    while (!isAnimGunsOff());
    gunsEnergyBalls->SetActiveGun(false);
    states.SetState(&BossL7GunsManager::StIdle);
}

State BossL7GunsManager::StGunTriplecannon() {
    OpenCover(true);
    gunsTriplecannon->SetActiveGun(true);
    do {
        // Asked again every frame, so firing is allowed only while the cover is fully open,
        // although the gun is active from the start.
        gunsTriplecannon->SetCanShoot(isAnimGunsOn());
        co_yield true;
    } while (showTriplecannon);
    gunsTriplecannon->SetCanShoot(false);
    OpenCover(false);
    do co_yield true;
    while (!isAnimGunsOff());
    // The machine clears msgCannonAttack on this event and may then choose another attack, so it
    // is raised only after the cover has closed.
    evtTripleCannonEnd.Raise();
    gunsTriplecannon->SetActiveGun(false);
    states.SetState(&BossL7GunsManager::StIdle);
}

State BossL7GunsManager::StGunLiftUp() {
    OpenCover(true);
    gunsLiftUp->SetActiveGun(true);
    do co_yield true;
    while (showLiftUp);
    OpenCover(false);
    do co_yield true;
    while (!isAnimGunsOff());
    gunsLiftUp->SetActiveGun(false);
    states.SetState(&BossL7GunsManager::StIdle);
}

State BossL7GunsManager::StGunLaserShock() {
    OpenCover(true);
    gunsLaserShock->activeGun = true;
    do co_yield true;
    while (showLaserShock);
    // Unlike the other guns, this one is switched off before the cover starts to close.
    gunsLaserShock->activeGun = false;
    OpenCover(false);
    do co_yield true;
    while (!isAnimGunsOff());
    states.SetState(&BossL7GunsManager::StIdle);
}

}  // namespace Varnel::Game
