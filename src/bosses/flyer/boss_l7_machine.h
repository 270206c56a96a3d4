#pragma once

#include "bosses/flyer/manoeuvres.h"
#include "core/state/states.h"

namespace Varnel {
class Animator;
}

namespace Varnel::Game {

class BossL7Engine;
class BossL7GunsManager;
class EnemySimpleBox;

/// The flying machine's two weak points, its children "holderL" and "holderR".
class BossL7Holders : public Component {
public:
    bool isDestroyAll() const;
    /// At least one.
    bool isDestroyOne() const;

private:
    void OnCreate() override;
    /// Whether the holder has no energy left; one that is missing has none either.
    bool IsDown(const Ref<EnemySimpleBox>& holder) const;

    Ref<EnemySimpleBox> holdLeft;
    Ref<EnemySimpleBox> holdRight;
    mutable bool hasReportedLoss = false;
};

/// The last boss. It has no energy of its own: first it fights with its turrets, and then it drifts about between
/// attacks. Losing its exhaust brings it down with its holders bare, and losing both of those ends it.
/// Its parts are "down", "down/guns", "down/engine" and "down/holders".
class BossL7Machine : public Component {
public:
    static void Describe(Type<BossL7Machine>& type);

    void OnExhaustDestroy() { msgExhaustDestroy = true; }
    /// The point that the settings' places are given from.
    Vec2 ZoneCenter() const { return ParentPosition() + freeMoveZone.position; }

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

    /// The fight begins when this object's own flag is set.
    Ref<SceneObject> bossActivator;
    Template destroyPrefab;
    /// How far it leans into its motion while it drifts, and while its turrets are out.
    float angleMoveMax = 3;
    float angleTurrentMoveMax = 2;
    L7::FreeMoveZone freeMoveZone;
    L7::RaiseMove raiseMove;
    L7::RandomSmoothMove randomSmoothMove;
    L7::Exhaust exhaust;
    L7::AttackParams attack;

private:
    void OnFirstFrame() override;
    void OnStep() override;
    Vec2 ParentPosition() const;
    float randomTimeAttack() const;

    State StWaitForActive();
    State StClosedPartDown();
    State StFirstStartMove();
    State StTurrentFreeMove();
    State StRandomMove();
    State StExhaustMovePosition();
    State StExhaustWaitBottom();
    State StExhaustActiveAgain();
    State StExhaustEnableEngine();
    State StDestroyBoss();
    /// Goes on with the random move, unless the exhaust has been lost.
    void ResumeFlight();

    // The attacks are in boss_l7_attacks.cpp.

    /// Both answer whether a state was requested. The triple cannon needs none: it fires during the random move.
    bool RandomSelectAttack();
    bool SelectAttack(int selectGun);
    /// One step of the way to an attack's start. False once it has requested `arrived`, or the exhaust phase.
    bool FlyToAttack(L7::Approach& approach, float arrivalRadius, States::StateMethod arrived);

    State StAttackEnergyBallsMoveToPointA();
    State StAttackEnergyBallsGunsActive();
    State StAttackEnergyBallsMoveToPointB();
    State StAttackEnergyBallsEnd();
    State StAttackLaserMoveToPoint();
    State StAttackLaserWaitForGun();
    State StAttackLaserMoveBetween();
    State StAttackLaserEnd();
    State StLaserShockToPosition();
    State StLaserShockAttack();
    State StLiftUpToPosition();
    State StLiftUpPrepareToAttack();

    States states{this};
    Ref<BossL7GunsManager> guns;
    Ref<BossL7Engine> engine;
    Ref<Animator> animDown;
    Ref<BossL7Holders> holders;

    /// The position after the previous step.
    Vec2 lastSpeed{0};
    /// The running state's displacement for this step.
    Vec2 offsetMove{0};
    /// In degrees, with the rate of its smoothing.
    float tilt = 0;
    float currentAngleMove = 0;
    int lastSelectedAttack = 0;
    bool msgExhaustDestroy = false;
    /// From the choice of the triple cannon until the bay has put it away.
    bool msgCannonAttack = false;
};

}  // namespace Varnel::Game
