/*
 * Gives a behaviour tree the moves of a saw walker, each pairing a clip with a speed. PlayMove
 * records the latest move in lastState, which lets the walking moves be called repeatedly without
 * drawing a new speed each time. Beneath a player, isCanWalkInAbove mixes walking, idling and
 * turning by random whims. The saws follow the facing through SetSpriteScale, but only while one
 * is out.
 */
#include "enemies/walkers/enemy_walk_chainsaw.h"

#include <cmath>

#include "core/common/utils.h"

namespace Varnel::Game {
namespace {

/// A whim is drawn from 0 to LAST_WHIM_DRAW; a draw other than these two idles.
constexpr int TURN_DRAW = 2, WALK_DRAW = 3, LAST_WHIM_DRAW = 4;
constexpr float SHORTEST_WALK_SECONDS = 0.2f, LONGEST_WALK_SECONDS = 1;
constexpr float SHORTEST_IDLE_SECONDS = 1, LONGEST_IDLE_SECONDS = 2;
/// Units a second; anything slower counts as standing.
constexpr float SLOWEST_WALK = 0.1f;

}  // namespace

void EnemyWalkChainsaw::Describe(Type<EnemyWalkChainsaw>& type) {
    type.Base<EnemyWalkAndAbove>()
        .Readable("lastState", &EnemyWalkChainsaw::lastState)
        .Readable("isCanWalkInAbove", &EnemyWalkChainsaw::isCanWalkInAbove)
        .Operation("OnActiveSaw", &EnemyWalkChainsaw::OnActiveSaw)
        .Operation("SawInactive", &EnemyWalkChainsaw::SawInactive)
        .Operation("SetAnimationIdle", &EnemyWalkChainsaw::SetAnimationIdle)
        .Operation("SetAnimationWalk", &EnemyWalkChainsaw::SetAnimationWalk)
        .Operation("SetAnimationWalkInAbove", &EnemyWalkChainsaw::SetAnimationWalkInAbove)
        .Operation("SetAnimationFall", &EnemyWalkChainsaw::SetAnimationFall)
        .Operation("SetAnimationAttack", &EnemyWalkChainsaw::SetAnimationAttack);
}

void EnemyWalkChainsaw::OnCheck(Checker& checker) const {
    EnemyWalkAndAbove::OnCheck(checker);
    ExpectMoves(checker);
}

void EnemyWalkChainsaw::ExpectMoves(Checker& checker) const {
    ExpectClips(checker, {"idle", "walk", "walk_slow", "fall", "attack"});
}

void EnemyWalkChainsaw::OnOutline(Outline& outline) const {
    EnemyWalkAndAbove::OnOutline(outline);
    aboveArea.Draw(outline, Position(), Colors::CYAN);
    aboveAreaSecond.Draw(outline, Position(), Colors::CYAN);
}

void EnemyWalkChainsaw::OnCreate() {
    EnemyWalkAndAbove::OnCreate();
    sawLeft = Find("sawLeft");
    sawRight = Find("sawRight");
}

void EnemyWalkChainsaw::OnFirstFrame() {
    EnemyWalkAndAbove::OnFirstFrame();
    SawInactive();
}

void EnemyWalkChainsaw::OnPulled() {
    EnemyWalkAndAbove::OnPulled();
    SawInactive();
    // EnemyWalk::OnPulled has set the speed to 0. If lastState were still `run`, SetAnimationWalk
    // would keep that 0 instead of drawing a speed.
    PlayMove("idle", EnemyAnimStates::none);
}

bool EnemyWalkChainsaw::isCanWalkInAbove() {
    if (Time::Now() > canWalkInAboveTime) DrawWhim();
    if (canWalkInAboveId == Whim::idle) SetAnimationIdle();
    // False means that the walk whim holds. Idle is applied again at each call while it lasts,
    // whereas a turn was made once in DrawWhim.
    return canWalkInAboveId != Whim::walk;
}

void EnemyWalkChainsaw::DrawWhim() {
    // A draw of 0, 1 or 4 idles. An idle of 1.5 seconds drawn at time 10 holds until 11.5, and the
    // first call after that draws again.
    switch (Utils::RandomRange(0, LAST_WHIM_DRAW)) {
        case TURN_DRAW:
            canWalkInAboveId = Whim::turn;
            // A time already past, so the turn does not hold and the next call draws a new whim.
            canWalkInAboveTime = 0;
            TurnAround();
            break;
        case WALK_DRAW:
            canWalkInAboveId = Whim::walk;
            canWalkInAboveTime = Time::Now() + Utils::RandomRange(SHORTEST_WALK_SECONDS, LONGEST_WALK_SECONDS);
            break;
        default:
            canWalkInAboveId = Whim::idle;
            canWalkInAboveTime = Time::Now() + Utils::RandomRange(SHORTEST_IDLE_SECONDS, LONGEST_IDLE_SECONDS);
    }
}

void EnemyWalkChainsaw::PlayMove(std::string_view clip, EnemyAnimStates move) {
    PlayClip(clip);
    // Without an animation the move stays unrecorded, so the walking moves draw a new speed at
    // each call.
    if (anim) lastState = move;
}

void EnemyWalkChainsaw::SetAnimationIdle() {
    PlayMove("idle", EnemyAnimStates::idle);
    speedMove = 0;
}

void EnemyWalkChainsaw::SetAnimationWalk() {
    // Must be tested before PlayMove overwrites lastState. The speed is drawn on entering the move
    // and kept while it is repeated.
    if (lastState != EnemyAnimStates::run) speedMove = randomMoveSpeed();
    PlayMove("walk", EnemyAnimStates::run);
}

void EnemyWalkChainsaw::SetAnimationWalkInAbove() {
    // The speed is tested as well, because a turn whim stops the walker while lastState is still
    // `walk`.
    if (lastState != EnemyAnimStates::walk || std::abs(speedMove) < SLOWEST_WALK) speedMove = randomMoveSpeedAbove();
    PlayMove("walk_slow", EnemyAnimStates::walk);
}

void EnemyWalkChainsaw::SetAnimationFall() { PlayMove("fall", EnemyAnimStates::fall); }

void EnemyWalkChainsaw::SetAnimationAttack() {
    PlayMove("attack", EnemyAnimStates::attack);
    speedMove = 0;
}

void EnemyWalkChainsaw::SetActiveSawSide(Vec2 side) {
    // Both sides are set together so that one saw replaces the other. A side with x 0 counts as
    // left.
    if (sawLeft) sawLeft->SetActive(side.x <= 0);
    if (sawRight) sawRight->SetActive(side.x > 0);
}

void EnemyWalkChainsaw::SawInactive() {
    if (sawLeft) sawLeft->SetActive(false);
    if (sawRight) sawRight->SetActive(false);
}

void EnemyWalkChainsaw::SetSpriteScale(Vec3 facing) {
    EnemyWalkAndAbove::SetSpriteScale(facing);
    // Turning must not bring out a saw that is put away. The null tests matter too:
    // EnemyWalk::OnCreate can call this before the saws are looked up.
    if ((sawLeft && sawLeft->IsActiveSelf()) || (sawRight && sawRight->IsActiveSelf())) SetActiveSawSide(facing);
}

VARNEL_REGISTER(EnemyWalkChainsaw);

}  // namespace Varnel::Game
