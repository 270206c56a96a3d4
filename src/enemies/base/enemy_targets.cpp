/*
 * Looks for players at intervals and keeps the result in guyOnDetectionArea, which the front tests
 * and the turning methods read between looks. OnAfterFrame sets the pace, and CheckDetectionArea
 * queries the area, picks one player and stores him. The obstacle zone works apart from this: it
 * asks the physics afresh on each call and ignores the stored player.
 */
#include "enemies/base/enemy_targets.h"

#include <cmath>

#include "core/common/layers.h"
#include "platform/render/outline.h"
#include "player/guy/guy.h"

namespace Varnel::Game {
namespace {

using namespace LayersManager;

bool IsHiddenByGround(Vec2 guy, Vec2 eye) {
    const CastHit cover = Physics::Linecast(guy, eye, LAYER_MASK_GROUND | LAYER_MASK_GROUND_NO_EDGE);
    // Only the collider that the linecast reports is judged, and a trigger does not count as
    // cover.
    return cover && !cover.collider->IsTrigger();
}

}  // namespace

void EnemyTargets::Describe(Type<EnemyTargets>& type) {
    type.Base<EnemyDieDirect>()
        .NotPlaced()
        .Setting("range", &EnemyTargets::range)
        .Setting("width", &EnemyTargets::width)
        .Setting("areaCenter", &EnemyTargets::areaCenter)
        .Setting("rectArea", &EnemyTargets::rectArea)
        .Setting("twoSides", &EnemyTargets::twoSides)
        .Setting("eyesExcludeGround", &EnemyTargets::eyesExcludeGround)
        .Setting("obstacleZone", &EnemyTargets::obstacleZone)
        .Readable("IsGuyInFront", &EnemyTargets::IsGuyInFront)
        .Readable("isGuyOnDetectionArea", &EnemyTargets::isGuyOnDetectionArea)
        .Readable("isGuyFron", &EnemyTargets::isGuyFron)
        .Readable("isGuyInObstacleZone", &EnemyTargets::isGuyInObstacleZone)
        .Readable("isTimeToWaitLittle", &EnemyTargets::isTimeToWaitLittle)
        .Operation("DirectToGuy", &EnemyTargets::DirectToGuy)
        .Operation("TryDirectToGuy", &EnemyTargets::TryDirectToGuy);
}

void EnemyTargets::OnCreate() {
    EnemyDieDirect::OnCreate();
    // Turning toward players overwrites the facing, so the authored one is kept for OnPulled.
    authoredDirection = Direction();
}

void EnemyTargets::OnPulled() {
    EnemyDieDirect::OnPulled();
    // Without these resets a reused enemy would begin its new life still aware of a player from
    // the last one.
    guyOnDetectionArea = nullptr;
    _timeToWaitLittle = 0;
    SetDirection(authoredDirection);
}

void EnemyTargets::OnAfterFrame() {
    // A look at 5.0 seconds sets the limit to 5.1, and the first frame later than that looks
    // again.
    if (currentTimeOnDetection >= Time::Now()) return;
    currentTimeOnDetection = Time::Now() + TIME_ON_DETECTION;
    CheckDetectionArea();
}

void EnemyTargets::CheckDetectionArea() {
    const Vec2 center = DetectionCenter();
    SetDetectedGuy(GetGuyOnDetection(center, GetGuysOnDetectionArea(center)));
}

void EnemyTargets::SetDetectedGuy(Ref<SceneObject> guy) {
    guyOnDetectionArea = guy;
    // A look that finds nobody leaves the timer running: after a sighting at 12.0,
    // isTimeToWaitLittle holds until 13.5 even though guyOnDetectionArea is already empty.
    if (guy) _timeToWaitLittle = Time::Now() + TIME_FOR_WAIT_LITTLE;
}

EnemyTargets::Colliders EnemyTargets::GetGuysOnDetectionArea(Vec2 center) const {
    if (!rectArea) return Physics::OverlapCircleAll(center, range, LAYER_MASK_PLAYER);
    const Vec2 reach{range, width};
    // Both are half extents: with a range of 8, a width of 1 and a centre of (10, 3), the corners
    // are (2, 2) and (18, 4).
    return Physics::OverlapAreaAll(center - reach, center + reach, LAYER_MASK_PLAYER);
}

Ref<SceneObject> EnemyTargets::GetGuyOnDetection(Vec2 center, const Colliders& guys) const {
    Ref<SceneObject> chosen;
    for (const Ref<Collider>& collider : guys) {
        SceneObject& candidate = collider->Object();
        const Ref<Guy> guy = candidate.Get<Guy>();
        if (!guy || guy->isDie) continue;
        const Vec2 place = candidate.Position();
        // Comes before the sight test, so no line is traced for a farther candidate. At equal
        // distance the later one takes over.
        if (chosen && Distance(place, center) > Distance(Vec2(chosen->Position()), center)) continue;
        chosen = eyesExcludeGround && IsHiddenByGround(place, center) ? nullptr : &candidate;
    }
    return chosen;
}

Vec2 EnemyTargets::ObstaclePositionOn(SideDirect side) const {
    // With the default centre x of -1, an enemy at x 10 has its zone at 9 when facing left and at
    // 11 when facing right.
    return Vec2(Position()) + Vec2(std::abs(obstacleZone.center.x) * SignOf(side), obstacleZone.center.y);
}

Ref<Collider> EnemyTargets::OverlapObstacleZone(LayerMask mask) const {
    return Area{.size = obstacleZone.size}.Overlap(obstaclePosition(), mask);
}

bool EnemyTargets::isGuyInObstacleZone() const { return OverlapObstacleZone(LAYER_MASK_PLAYER); }

bool EnemyTargets::isGuyFron() const {
    // The product is positive when offset and facing share a sign: a player at 4, an enemy at 6
    // and a facing of -1 give 2. A player at exactly the same x is not in front.
    return guyOnDetectionArea && (guyOnDetectionArea->Position().x - Position().x) * Direction().x > 0;
}

bool EnemyTargets::IsGuyInFront() const {
    if (!guyOnDetectionArea) return false;
    // The full width is allowed on each side. An enemy at 10 with the default zone has its centre
    // at 9 and accepts players from 8 to 10.
    return std::abs(guyOnDetectionArea->Position().x - (Position().x + obstacleZone.center.x)) <= obstacleZone.size.x;
}

void EnemyTargets::DirectToCurrentGuy(Ref<SceneObject> guy) {
    if (!guy) return;
    const Vec3 toGuy = guy->Position() - Position();
    if (SideOf(toGuy.x) != direction) SetDirection(toGuy);
}

bool EnemyTargets::TryDirectToGuy() {
    const SideDirect before = direction;
    DirectToGuy();
    // Also false when no player is detected, since nothing turns then.
    return direction != before;
}

void EnemyTargets::OnOutline(Outline& outline) const {
    if (rectArea) {
        outline.Box(DetectionCenter(), 2.0f * Vec2(range, width), Colors::BLUE);
    } else {
        outline.Circle(DetectionCenter(), range, Colors::BLUE);
    }
    outline.Box(obstaclePosition(), obstacleZone.size, Colors::MAGENTA);
}

VARNEL_REGISTER(EnemyTargets);

}  // namespace Varnel::Game
