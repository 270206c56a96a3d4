#pragma once

#include <optional>

#include "enemies/walkers/enemy_walk_chainsaw.h"

namespace Varnel::Game {

class EnemySoundFX;
class JumpEye;

/// A saw walker that jumps over obstacles, and whose "attack" clip brings the saw out and puts it away.
/// Without a JumpEye on its child "jump_eye" it never finds room to jump.
class EnemyThug : public EnemyWalkChainsaw {
public:
    /// The forward speed of a jump as a share of the upward one.
    static constexpr float JUMP_X = 0.3f;

    static void Describe(Type<EnemyThug>& type);

    /// From SetAnimationAttack until OnHideSaw.
    virtual bool isAttackContinues() const { return isAttacking; }
    /// There is room on the player's side.
    bool isCanJump() const;
    /// LEFT or RIGHT, toward the player who is detected or else above.
    std::optional<Vec2> DirGuyOnDetection() const;

    /// Does nothing in the air.
    virtual void JumpOverObstacle();
    void OnShowSaw();
    void OnHideSaw();

    /// While it rises, this steers the jump toward the player.
    void SetAnimationFall() override;
    void SetAnimationAttack() override;
    virtual void SetAnimationWaitLittle();
    virtual void SetAnimationJump();

    /// Units a second.
    float jumpVerticalSpeed = 5;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPulled() override;
    /// A swing stays on the side where it began.
    void SetActiveSawSide(Vec2 /*side*/) override {}
    void ExpectMoves(Checker& checker) const override;

private:
    Ref<EnemySoundFX> soundFx;
    Ref<JumpEye> mgJumpEye;
    bool isAttacking = false;
};

}  // namespace Varnel::Game
