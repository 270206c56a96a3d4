#pragma once

#include "bosses/flyer/boss_l7_machine.h"

namespace Varnel::Game {

class GunEnemyLaser;
class UnitBase;

/// The flying machine's hover engine. While it is on, it climbs with its beam "units/laser" firing, slows, hangs and
/// falls, again and again. It only works the motion out; the machine moves. Its child "exhaust" can be shot away.
class BossL7Engine : public Component {
public:
    static void Describe(Type<BossL7Engine>& type);

    /// The displacement for this physics step.
    Vec2 offsetMove() const { return {0, rise}; }
    /// True from the end of a climb until OnRestartFirstMove.
    bool isFirstMove() const { return hasClimbed; }
    void OnRestartFirstMove() { hasClimbed = false; }

    /// Whether the exhaust is drawn in, out of harm's way. Setting it does nothing while the exhaust is destroyed.
    bool lockExhaust() const;
    void SetLockExhaust(bool isLocked);
    void OnExhausResurrection();
    bool isLaserActive() const;
    void SetLaserActive(bool isActive);

    void OnCheck(Checker& checker) const override;

    bool enabledEngine = false;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnStep() override { states.Step(); }
    void OnDestroyExhaust(UnitBase&) { machine->OnExhaustDestroy(); }

    State StWait();
    State StRaiseEngine();
    State StRaiseStop();
    State StRaiseStayTop();
    State StRaiseIdle();
    State StStopMove();

    /// Of the machine, above the centre of its zone.
    float Height() const { return machine->Object().Position().y - machine->ZoneCenter().y; }

    Ref<BossL7Machine> machine;
    Ref<UnitBase> exhaust;
    Ref<Animator> exhaustAnim;
    Ref<GunEnemyLaser> laser;
    States states{this};
    /// The vertical speed that one state hands to the next.
    float backupSpeedRaise = 0;
    float rise = 0;
    bool hasClimbed = false;
};

}  // namespace Varnel::Game
