#pragma once

#include "core/state/states.h"
#include "enemies/walkers/enemy_walk.h"

namespace Varnel::Game {

/// A walker that waits for a player, runs from then on, and blows itself up on reaching one. It deals no hit itself:
/// its `diePrefabExplo` does. A child "fx_run" is activated when the run starts.
class EnemyWalkIdiot : public EnemyWalk {
public:
    static void Describe(Type<EnemyWalkIdiot>& type);

    /// Its remains fly the way it faced, whichever way the blow went.
    void DestroyMe() override;

    void OnCheck(Checker& checker) const override;

    /// Runs past players instead of exploding.
    bool dontHitGuy = false;
    bool isDontMove = false;
    /// Runs away from the player.
    bool isRunnOpposite = false;

private:
    void OnEnable() override;
    void OnPulled() override;
    void OnFrame() override { state.Step(); }
    Quat HitDirection() const override;

    void HitGuy() { hitMsg = HitMessage{.Hit = HitType::Explosion}; }
    void ShowRunEffect(bool isShown);
    void SetAnimationIdle() { PlayClip("idle"); }
    void SetAnimationFall() { PlayClip("fall"); }
    void SetAnimationWalk() { PlayClip("walk"); }

    /// Requests the fall or the death if one is due, and answers whether the state has to end.
    bool IsInterrupted();
    State StIdle();
    State StRun();
    State StFall();
    State StDestroy();

    bool isRunning = false;
    States state{this};
};

}  // namespace Varnel::Game
