/*
 * Adds jumping and a timed saw swing to the saw walker. JumpOverObstacle queues an upward launch
 * for the next physics step, and SetAnimationFall adds the forward speed while the thug rises. A
 * swing begins in SetAnimationAttack, shows its saw in OnShowSaw and ends in OnHideSaw, with
 * isAttacking set throughout.
 */
#include "enemies/walkers/enemy_thug.h"

#include "enemies/base/enemy_sound_fx.h"
#include "enemies/walkers/jump_eye.h"

namespace Varnel::Game {
namespace {

/// Units a second.
constexpr float SLOWEST_RISE = 0.1f;

}  // namespace

void EnemyThug::Describe(Type<EnemyThug>& type) {
    type.Base<EnemyWalkChainsaw>()
        .Setting("jumpVerticalSpeed", &EnemyThug::jumpVerticalSpeed)
        .Readable("isAttackContinues", &EnemyThug::isAttackContinues)
        .Readable("isCanJump", &EnemyThug::isCanJump)
        .Operation("JumpOverObstacle", &EnemyThug::JumpOverObstacle)
        .Operation("SetAnimationWaitLittle", &EnemyThug::SetAnimationWaitLittle)
        .Operation("SetAnimationJump", &EnemyThug::SetAnimationJump)
        .Operation("OnShowSaw", &EnemyThug::OnShowSaw)
        .Operation("OnHideSaw", &EnemyThug::OnHideSaw)
        .Operation("SetAnimationFall", &EnemyThug::SetAnimationFall)
        .Operation("SetAnimationAttack", &EnemyThug::SetAnimationAttack);
}

void EnemyThug::ExpectMoves(Checker& checker) const {
    EnemyWalkChainsaw::ExpectMoves(checker);
    ExpectClips(checker, {"wait_little", "jump"});
}

void EnemyThug::OnCreate() {
    EnemyWalkChainsaw::OnCreate();
    soundFx = Get<EnemySoundFX>();
}

void EnemyThug::OnFirstFrame() {
    EnemyWalkChainsaw::OnFirstFrame();
    mgJumpEye = Find<JumpEye>("jump_eye");
}

void EnemyThug::OnPulled() {
    EnemyWalkChainsaw::OnPulled();
    // A thug that was put away in mid-swing would otherwise come back with its attack still going
    // on.
    isAttacking = false;
}

std::optional<Vec2> EnemyThug::DirGuyOnDetection() const {
    // A detected player takes precedence over one above. If the player has the same x as the thug,
    // the answer is RIGHT.
    const Ref<SceneObject> guy = guyOnDetectionArea ? guyOnDetectionArea : currentGuyInAboveArea;
    if (!guy) return std::nullopt;
    return guy->Position().x < Position().x ? LEFT : RIGHT;
}

bool EnemyThug::isCanJump() const { return mgJumpEye && mgJumpEye->isCanJump(); }

void EnemyThug::JumpOverObstacle() {
    if (!IsGrounded()) return;
    // No sideways part: EnemyWalk::OnStep uses this as the whole velocity for one step, and
    // speedMove counts again from the next.
    jumpVelocity = {0, jumpVerticalSpeed};
    if (jumpVerticalSpeed > 0) SetIsJumped(true);
}

void EnemyThug::OnShowSaw() {
    // The qualified name is needed, because this class overrides SetActiveSawSide to do nothing so
    // that a turn in mid-swing leaves the saw where it is.
    EnemyWalkChainsaw::SetActiveSawSide(Direction());
    if (soundFx) soundFx->PlayFx(EnemySoundFX::SoundType::attack);
}

void EnemyThug::OnHideSaw() {
    SawInactive();
    isAttacking = false;
}

void EnemyThug::SetAnimationFall() {
    if (velocity().y < SLOWEST_RISE) {
        EnemyWalkChainsaw::SetAnimationFall();
        return;
    }
    SetAnimationJump();
    // The test also guarantees that the optional holds a value. A player who is merely above does
    // not steer the jump.
    if (guyOnDetectionArea) SetDirection(Vec3(*DirGuyOnDetection(), 0));
    // With the default upward speed of 5 this gives 0.3 * 5 = 1.5 units a second.
    speedMove = JUMP_X * jumpVerticalSpeed;
}

void EnemyThug::SetAnimationAttack() {
    EnemyWalkChainsaw::SetAnimationAttack();
    isAttacking = true;
}

void EnemyThug::SetAnimationWaitLittle() {
    PlayMove("wait_little", EnemyAnimStates::waitLittle);
    speedMove = 0;
}

void EnemyThug::SetAnimationJump() { PlayMove("jump", EnemyAnimStates::jump); }

VARNEL_REGISTER(EnemyThug);

}  // namespace Varnel::Game
