#pragma once

#include <string>

#include "enemies/walkers/enemy_thug.h"

namespace Varnel::Game {

class Bossl4GunsManager;
class Bossl4Shield;

/// The shielded thug. He fires one or two guns and then charges; a wall leaves him dizzy, with his back open.
/// A behaviour tree strings the moves together, by the flags that each leaves for the next.
/// Besides a walker's children he needs "guns" and "shield".
class BossL4 : public EnemyThug {
public:
    /// How far he is through the collapse that he suffers once, at half energy.
    VARNEL_MEMBER_ENUM(EnergyDown, none, down, done);

    struct MeleeZone {
        static void Describe(Type<MeleeZone>& type);

        /// The box's centre while he faces right.
        Vec2 position{0};
        Vec2 size{0};
    };

    static void Describe(Type<BossL4>& type);

    void SetDirection(Vec3 value) override;
    /// Stomps never count, nor does anything during the collapse.
    void OnHit(const OptionalHit& message) override;

    bool isDizzy() const { return msgDizzy; }
    bool isCharge() const { return msgRun; }
    bool isStopRun() const { return msgStopRun; }
    bool isTurnEnd() const { return msgTurnEnd; }
    bool isLowEnergy() const;
    bool isGuyInMelee() const;
    /// Drawn anew at each call.
    float idleTime() const;

    // Asking these moves the fight on, so only the tree should, and once a tick.

    /// Makes him dizzy when it finds the clip over.
    bool isStillHitWall();
    /// Counts one frame off the wait.
    bool isTimeToAttack();
    bool isMeleeAttack();
    /// Begins the collapse when it is due.
    bool isWaitForEnergyDown();

    void SetCurrentTimeToAttack();
    /// Stands, with now and then a few steps forward or back.
    void RandomSelectMoveIdleFromBack();
    /// These two choose once for each attack, however often they are called.
    void PrepareGun();
    void PreparePowerGun();
    void DirectShieldToGuy();
    /// Leads on to a second attack or to the charge.
    void ShootEnd();
    /// Skids to a halt and faces the player.
    State StopRunSlowMove();

    void OnShootEvent();
    void OnShootDizzy(const std::string& pointName);

    // Each of these is called at every tick of its move.

    void SetAnimationIdle() override;
    void SetAnimationWalkFront();
    void SetAnimationkWalkBack();
    void SetAnimationRun();
    void SetAnimationStopRun();
    void SetAnimationHitWall();
    void SetAnimationDizzy();
    void SetAnimationAttackNormal();
    void SetAnimationAttackPower() { SetAnimationAttackNormal(); }
    void SetAnimationTurnEnd();
    void SetAnimEnergyDown();

    void OnOutline(Outline& outline) const override;

    /// The longest and the shortest wait for an attack, in seconds.
    float timeIdlStay = 10;
    float timeIdleStayMin = 2;
    /// Units a second.
    float chargeSpeedMove = 3;
    /// The share of his speed that a skid takes in a second.
    float stopChargeTime = 2;
    /// Seconds for which the effects of a skid and of a crash are shown.
    float timeFxStopRunView = 2;
    float timeFxHitWall = 2;
    MeleeZone meleeZone;
    /// If set, every attack uses the gun whose name contains it.
    std::string tymczasownikAttack;

protected:
    void OnFirstFrame() override;
    /// Looks the way he moves, which is behind him when he backs off.
    Ref<SceneObject> obstacleZoneUnit() const override;
    void ExpectMoves(Checker& checker) const override;

private:
    enum class Stroll { idle, forward, backward };

    static Routine ShowFxObject(Ref<SceneObject> effect, float time);

    void SetDirectionShowFxHitWall(float dx);
    void DrawStroll();
    void Prepare(void (Bossl4GunsManager::*drawGun)());
    void SetShieldDeadly(bool isDeadly);
    bool IsInClip(std::string_view namePart) const;
    /// Uses up the clip's end flag.
    bool HasClipEnded(std::string_view namePart);
    Area MeleeArea(float side) const;

    Ref<Bossl4GunsManager> gunManager;
    Ref<Bossl4Shield> shield;
    Ref<SceneObject> fxStopRun;
    Ref<SceneObject> fxWallHitL;
    Ref<SceneObject> fxWallHitR;

    Stroll idSelectedAnim = Stroll::idle;
    /// When that choice runs out, on the game clock.
    float randomTimeState = 0;
    bool isIdleAnim = false;
    /// Seconds left.
    float currentTimeToAttack = 0;
    int normalAttackCount = 0;
    bool prepareGun = false;

    bool msgRun = false;
    bool msgStopRun = false;
    bool msgDizzy = false;
    bool msgTurnEnd = false;
    EnergyDown msgEnergyDown = EnergyDown::none;
};

}  // namespace Varnel::Game
