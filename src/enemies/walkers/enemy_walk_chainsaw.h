#pragma once

#include "enemies/walkers/enemy_walk_and_above.h"

namespace Varnel::Game {

/// The move that a saw walker last chose. The clip "walk" counts as `run`, and "walk_slow" as `walk`.
VARNEL_ENUM(EnemyAnimStates, none, idle, walk, run, fall, attack, waitLittle, jump);

/// A walker with a saw and no will of its own: a behaviour tree on the same object calls its described members.
/// The harm is done by its children "sawLeft" and "sawRight", of which one at most is active.
class EnemyWalkChainsaw : public EnemyWalkAndAbove {
public:
    static void Describe(Type<EnemyWalkChainsaw>& type);

    /// A whim that holds for a while. When it answers true, the call itself has idled or turned the walker.
    virtual bool isCanWalkInAbove();
    /// Brings out the saw of the facing side.
    virtual void OnActiveSaw() { SetActiveSawSide(Direction()); }
    void SawInactive();

    // These set the clip and the speed that goes with it, and may be called at every tick.

    virtual void SetAnimationIdle();
    virtual void SetAnimationWalk();
    virtual void SetAnimationWalkInAbove();
    virtual void SetAnimationFall();
    virtual void SetAnimationAttack();

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPulled() override;
    /// A saw that is out changes sides with the picture.
    void SetSpriteScale(Vec3 facing) override;

    virtual void SetActiveSawSide(Vec2 side);
    void PlayMove(std::string_view clip, EnemyAnimStates move);
    /// For OnCheck: the clips that this kind of walker's tree may ask for.
    virtual void ExpectMoves(Checker& checker) const;

    EnemyAnimStates lastState = EnemyAnimStates::none;

private:
    enum class Whim { walk, idle, turn };

    void DrawWhim();

    Ref<SceneObject> sawLeft;
    Ref<SceneObject> sawRight;
    /// When the whim ends, on the game clock.
    float canWalkInAboveTime = 0;
    Whim canWalkInAboveId = Whim::idle;
};

}  // namespace Varnel::Game
