#pragma once

#include "platform/animation/animator.h"

namespace Varnel::Game {

class BossL2;

/// Drives its parent, the drilling machine, in straight lines, through whatever is in the way.
class BossL2Track : public Component {
public:
    /// The least share of its way that a patrol run covers.
    static constexpr float RANDOM_DISCANCE = 0.6f;
    static constexpr float NO_STOP_SPEED = -1;

    static void Describe(Type<BossL2Track>& type);
    /// A random share from `val` to 1.
    static float RandomDystance(float val);

    /// The velocity is multiplied by `multiplier` at every physics step, even after the arrival.
    void Movement(float speed, Vec2 targetPositon, float multiplier);
    bool HasArrived() const { return moveDistance <= 0; }

    /// Rolls the tracks the way of the run, or stops both them and the machine.
    void SetAnimTrack(bool isMove);
    /// The same, and the body rocks with the start or the stop.
    void SetAnimMoveNormal(bool isMove);
    void OnTrackStopSpeed(float val) { stopTrackSpeed = val; }
    void OnAnimEnable();
    void OnAnimDrill(bool val);

    bool isVisibleChargeFx() const { return chargeFx && chargeFx->IsActiveSelf(); }
    void SetIsVisibleChargeFx(bool value);

    void OnCheck(Checker& checker) const override;

    /// In units a second.
    Vec2 move{0};
    /// What is left of the run. Cutting it makes the machine stop short.
    float moveDistance = 0;
    /// While above 0, the speed below which the tracks' animation freezes, once.
    float stopTrackSpeed = NO_STOP_SPEED;

private:
    void OnFirstFrame() override;
    void OnStep() override;

    Ref<BossL2> boss;
    Ref<Animator> anim;
    Ref<SceneObject> chargeFx;
    float speedMultiplier = 1;
};

}  // namespace Varnel::Game
