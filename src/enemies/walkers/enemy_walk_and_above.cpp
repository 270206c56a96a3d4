/*
 * Splits the players around a walker into those it can detect and those in an area above it.
 * CheckDetectionArea collects the ones above first, takes them out of the detected ones, and then
 * decides whom to follow from below. WatchWhereMoveInAbove turns toward that player near the ends
 * of the area and records the time, which isJustAMomentAtAboveEnd reads.
 */
#include "enemies/walkers/enemy_walk_and_above.h"

#include <algorithm>
#include <cmath>

#include "core/common/layers.h"

namespace Varnel::Game {
namespace {

constexpr float ABOVE_SPEED_VARIATION = 0.15f;
/// The share of an above area's width in which a player is not followed.
constexpr float MIDDLE_SHARE = 0.8f;

}  // namespace

void EnemyWalkAndAbove::Describe(Type<EnemyWalkAndAbove>& type) {
    type.Base<EnemyWalk>()
        .NotPlaced()
        .Setting("aboveArea", &EnemyWalkAndAbove::aboveArea)
        .Setting("aboveAreaSecond", &EnemyWalkAndAbove::aboveAreaSecond)
        .Setting("walkSpeedInAbove", &EnemyWalkAndAbove::walkSpeedInAbove)
        .Readable("isGuyInAboveArea", &EnemyWalkAndAbove::isGuyInAboveArea)
        .Readable("isJustAMomentAtAboveEnd", &EnemyWalkAndAbove::isJustAMomentAtAboveEnd)
        .Operation("WatchWhereMoveInAbove", &EnemyWalkAndAbove::WatchWhereMoveInAbove)
        .Operation("Dead", &EnemyWalkAndAbove::Dead);
}

void EnemyWalkAndAbove::OnPulled() {
    EnemyWalk::OnPulled();
    currentGuyInAboveArea = nullptr;
    aboveTimeChangeDir = NEVER;
}

void EnemyWalkAndAbove::CheckDetectionArea() {
    // Must come first: the call also sets currentAboveArea, whose centre is used below.
    const Colliders above = guysInAboveArea();
    const Vec2 center = DetectionCenter();
    SetDetectedGuy(GetGuyOnDetection(center, FindDetectionAndAbove(above, GetGuysOnDetectionArea(center))));

    // A player who got up there unseen is left alone.
    if (!currentGuyInAboveArea && !isTimeToWaitLittle()) return;
    // Once a player is followed, this runs at each check. When nobody is above any more the result
    // is empty, which ends the following.
    currentGuyInAboveArea = GetNearestPlayer(above, Vec2(Position()) + currentAboveArea.center);
}

EnemyTargets::Colliders EnemyWalkAndAbove::guysInAboveArea() {
    for (const AboveArea& area : {aboveArea, aboveAreaSecond}) {
        // Noted before the search, so that on a hit it is the area where the players were found.
        currentAboveArea = area;
        if (area.size == Vec2(0)) continue;
        Colliders guys = area.OverlapAll(Position(), LayersManager::LAYER_MASK_PLAYER);
        if (!guys.empty()) return guys;
    }
    return {};
}

EnemyTargets::Colliders EnemyWalkAndAbove::FindDetectionAndAbove(const Colliders& above, Colliders detected) const {
    // Colliders are compared, not objects, so a player with another collider outside the above
    // area can still be detected.
    std::erase_if(detected, [&above](const Collider* guy) { return std::count(above.begin(), above.end(), guy) > 0; });
    return detected;
}

Ref<SceneObject> EnemyWalkAndAbove::GetNearestPlayer(const Colliders& guys, Vec2 center) const {
    Ref<SceneObject> nearest;
    float least = UNBOUNDED;
    for (const Ref<Collider>& guy : guys) {
        const float distance = Distance(Vec2(guy->Object().Position()), center);
        // At equal distances the later one in the list wins. An empty list gives an empty
        // reference.
        if (distance > least) continue;
        least = distance;
        nearest = &guy->Object();
    }
    return nearest;
}

bool EnemyWalkAndAbove::isJustAMomentAtAboveEnd() const {
    return Time::Now() - aboveTimeChangeDir <= TIME_FOR_JUST_A_MOMENT_AT_ABOVE_END;
}

float EnemyWalkAndAbove::randomMoveSpeedAbove() const { return VariedSpeed(walkSpeedInAbove, ABOVE_SPEED_VARIATION); }

void EnemyWalkAndAbove::WatchWhereMoveInAbove() {
    // Reset at each call, so the moment ends as soon as the player is back in the middle or gone.
    aboveTimeChangeDir = NEVER;
    if (!currentGuyInAboveArea) return;
    const float offset = currentGuyInAboveArea->Position().x - (Position().x + currentAboveArea.center.x);
    // In an area 10 wide the limit is 5 * 0.8 = 4. A player 3 from the centre changes nothing,
    // while one at 4.5 turns the walker to his side and stamps the time.
    if (std::abs(offset) < currentAboveArea.size.x / 2 * MIDDLE_SHARE) return;
    SetDirection({offset, 0, 0});
    aboveTimeChangeDir = Time::Now();
}

State EnemyWalkAndAbove::Dead() {
    DestroyMe();
    // The loop keeps the state from ending, so DestroyMe is called once, and it holds the speed at
    // 0 at every step.
    for (;;) {
        speedMove = 0;
        co_yield true;
    }
}

VARNEL_REGISTER(EnemyWalkAndAbove);

}  // namespace Varnel::Game
