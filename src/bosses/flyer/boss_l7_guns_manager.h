#pragma once

#include "bosses/flyer/boss_l7_turrents.h"
#include "bosses/flyer/unfolding_weapons.h"
#include "platform/base/event.h"

namespace Varnel::Game {

/// The flying machine's weapon bay. It brings out one group at a time, for as long as that group's flag is set;
/// the turrets, once out, keep it busy until they are destroyed.
class BossL7GunsManager : public Component {
public:
    static constexpr std::string_view GUNS_ANIM_SHOW = "show";

    static void Describe(Type<BossL7GunsManager>& type);

    void OnShowTurrent() { msgShowGunTurrent = true; }
    void SetLaserShot(bool isFiring) { gunsLaser->SetShot(isFiring); }
    void SetEnergyBallsShot(bool isFiring) { gunsEnergyBalls->SetShot(isFiring); }

    bool isTurrentDestroy() const { return gunsTurrents->isDestroy(); }
    bool isLaserShockActiveShot() const { return gunsLaserShock->isActiveShoot(); }
    bool isLaserShockIdle() const { return gunsLaserShock->isIdle(); }
    bool isLiftUpHide() const { return gunsLiftUp->isHide(); }
    bool isLaserHide() const { return states != &BossL7GunsManager::StGunLaser; }
    /// The cover is fully open, and fully closed.
    bool isAnimGunsOn() const;
    bool isAnimGunsOff() const;

    void OnCheck(Checker& checker) const override;

    /// Seconds from taking the request to the turrets' coming out.
    float timeShowTurrent = 2;
    bool showLaser = false;
    bool showEnergyBalls = false;
    bool showTriplecannon = false;
    bool showLiftUp = false;
    bool showLaserShock = false;
    /// The triple cannon has been put away.
    Event<> evtTripleCannonEnd;

private:
    void OnFirstFrame() override;
    void OnFrame() override { states.Step(); }

    State StIdle();
    State StGunTurrent();
    State StGunLaser();
    State StGunEnergyBalls();
    State StGunTriplecannon();
    State StGunLiftUp();
    State StGunLaserShock();
    /// The state for the most urgent request, or none.
    States::StateMethod TakeRequest();
    void OpenCover(bool isOpen);

    Ref<BossL7Turrents> gunsTurrents;
    Ref<BossL7Laser> gunsLaser;
    Ref<BossL7EnergyBalls> gunsEnergyBalls;
    Ref<BossL7Triplecannon> gunsTriplecannon;
    Ref<BossL7LiftUp> gunsLiftUp;
    Ref<BossL7LaserShock> gunsLaserShock;
    Ref<Animator> gunsAnims;
    States states{this};
    bool msgShowGunTurrent = false;
};

}  // namespace Varnel::Game
