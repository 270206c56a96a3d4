/*
 * Moves the boss object along a straight line at physics steps and keeps the track animation in
 * line with that motion. Movement sets the velocity and the distance left, and OnStep spends them
 * until the distance is used up. The animation setters read the direction from `move`, so a run
 * must be set with Movement before they are called to start it.
 */
#include "bosses/drill/boss_l2_track.h"

#include "bosses/drill/boss_l2.h"
#include "bosses/drill/boss_l2_main.h"
#include "core/common/utils.h"

namespace Varnel::Game {
namespace {

constexpr std::string_view GO_LEFT = "goLeft";
constexpr std::string_view GO_RIGHT = "goRight";
constexpr std::string_view DRILL = "drill";

}  // namespace

void BossL2Track::Describe(Type<BossL2Track>& type) {
    type.Readable("isVisibleChargeFx", &BossL2Track::isVisibleChargeFx)
        .Operation("OnTrackStopSpeed", &BossL2Track::OnTrackStopSpeed);
}

void BossL2Track::OnCheck(Checker& checker) const {
    if (const auto animator = Get<Animator>()) animator->Expect(checker, {GO_LEFT, GO_RIGHT, DRILL});
}

void BossL2Track::OnFirstFrame() {
    boss = Require<BossL2>("..");
    anim = Require<Animator>();
    chargeFx = Require("charge_fx");
}

void BossL2Track::OnStep() {
    const Vec2 shift = move * Time::STEP;
    move *= speedMultiplier;
    if (boss && !HasArrived()) {
        // The final step is cut to the distance left, so the machine doesn't overshoot: with 0.15
        // left and a shift of 0.2, it moves 0.15 and has arrived.
        const bool isLastStep = Length(shift) > moveDistance;
        boss->Object().Move(isLastStep ? Normalized(move) * moveDistance : shift);
        moveDistance = isLastStep ? 0 : moveDistance - Length(shift);
    }
    // NO_STOP_SPEED is negative and a magnitude never is, so the test fails until a threshold is
    // set. Resetting it makes the freeze happen once; OnAnimEnable undoes the freeze.
    if (std::abs(move.x) < stopTrackSpeed) {
        stopTrackSpeed = NO_STOP_SPEED;
        if (anim) anim->SetEnabled(false);
    }
}

float BossL2Track::RandomDystance(float val) { return Utils::RandomRange(val, 1.0f); }

void BossL2Track::Movement(float speed, Vec2 targetPositon, float multiplier) {
    if (!boss) return;
    const Vec2 way = targetPositon - Vec2(boss->Object().Position());
    moveDistance = Length(way);
    move = Normalized(way) * speed;
    speedMultiplier = multiplier;
}

void BossL2Track::SetAnimTrack(bool isMove) {
    // The sign of `move` picks the boolean, so this comes before the velocity is cleared below.
    // moveDistance is left alone, and HasArrived keeps its answer.
    if (anim) anim->SetBool(move.x < 0 ? GO_LEFT : GO_RIGHT, isMove);
    if (isMove) return;
    move = Vec2(0);
    speedMultiplier = 1;
}

void BossL2Track::SetAnimMoveNormal(bool isMove) {
    // Worked out before SetAnimTrack can clear `move`. A start to the left rocks the body left,
    // and stopping that same run rocks it right.
    const bool turnsLeft = (move.x < 0) == isMove;
    SetAnimTrack(isMove);
    if (!boss || !boss->main) return;
    if (turnsLeft) {
        boss->main->OnAnimRotateLeft();
    } else {
        boss->main->OnAnimRotateRight();
    }
}

void BossL2Track::OnAnimEnable() {
    if (anim) anim->SetEnabled(true);
}

void BossL2Track::OnAnimDrill(bool val) {
    if (anim) anim->SetBool(DRILL, val);
}

void BossL2Track::SetIsVisibleChargeFx(bool value) {
    if (chargeFx) chargeFx->SetActive(value);
}

VARNEL_REGISTER(BossL2Track);

}  // namespace Varnel::Game
