/*
 * Steers the camera toward the mean position of the followed players and confines each step
 * through the zone limiter. Physics steps do the moving; the end of each frame locks players at
 * the view's edges, updates the upward aim and only then applies the queued joins and leaves. The
 * player list is shared by both, so destroyed players are dropped at the start of each. Stop zones
 * are merely registered here and asked about through ClampByStopZones.
 */
#include "core/camera/camera_look_player.h"

#include <algorithm>

#include "core/camera/camera_triggers.h"
#include "core/camera/zone_limitation.h"
#include "core/common/layers.h"
#include "platform/render/outline.h"
#include "platform/scene/checker.h"

namespace Varnel::Game {
namespace {

/// The share of the remaining way that one physics step covers.
constexpr float FOLLOW_SHARE = 0.095f;
/// Seconds of the players' velocity added to each step.
constexpr float LEAD_TIME = 0.01f;
/// Units per second.
constexpr float TIGHTEN_UP_SPEED = 2.1f;
/// Per frame.
constexpr float TIGHTEN_UP_DECAY = 0.98f;
constexpr float SMALLEST_ZONE = 0.01f;
constexpr float STOP_ZONE_MARK_HEIGHT = 3;

// An area left at zero size is off: the length of its size has to exceed 0.01.
bool IsSwitchedOn(const Area& area) { return Length(area.size) > SMALLEST_ZONE; }

// A player who is dead or has no body adds no velocity, but still counts in the divisor of the
// mean.
Vec2 VelocityOf(const ICameraTarget& guy) {
    const auto body = guy.TargetObject().Get<RigidBody>();
    return body && !guy.IsDead() ? body->Velocity() : Vec2(0);
}

}  // namespace

std::string ClamZone::ToString() const {
    return fmt::format("[ClamZone - name: {}, x: {}, y: {}]", zone->Object().Name(), x, y);
}

void CameraLookPlayer::KeepCameraZone::Describe(Type<KeepCameraZone>& type) {
    type.Base<Area>().Setting("dirLock", &KeepCameraZone::dirLock);
}

void CameraLookPlayer::Describe(Type<CameraLookPlayer>& type) {
    type.Setting("zone", &CameraLookPlayer::zone)
        .Setting("keepZoneFirst", &CameraLookPlayer::keepZoneFirst)
        .Setting("keepZoneSecond", &CameraLookPlayer::keepZoneSecond)
        .Setting("tightenUpZone", &CameraLookPlayer::tightenUpZone)
        .Readable("playerCount", &CameraLookPlayer::PlayerCount)
        .Readable("lockUpdateMove", &CameraLookPlayer::lockUpdateMove);
}

void CameraLookPlayer::OnCheck(Checker& checker) const {
    if (!zone) checker.Fail(*this, "has no zone limiter");
}

void CameraLookPlayer::OnCreate() {
    SingleTemp::OnCreate();
    // The base OnCreate can leave this component destroyed, and the limiter must not be tied to
    // such a follower.
    if (!IsDestroyed()) zone->SetCammeraLook(*this);
}

// Who is followed

void CameraLookPlayer::OnNewPlayerAdd(ICameraTarget& guy) { allPlayers.emplace_back(&guy); }

// Coming back while a removal is waiting just cancels it, as the player is still in the list. Add
// a player once, since each entry weighs separately in the mean.
void CameraLookPlayer::OnAddPlayer(ICameraTarget& guy) {
    const bool wasLeaving = std::erase(allRemovePlayers, &guy) > 0;
    if (!wasLeaving) allAddPlayers.emplace_back(&guy);
}

void CameraLookPlayer::OnRemovePlayer(ICameraTarget& guy) {
    if (std::find(allPlayers.begin(), allPlayers.end(), &guy) != allPlayers.end()) allRemovePlayers.emplace_back(&guy);
}

// While removals are waiting, the additions stay queued until the end of the next frame. Each
// queue is emptied before its loop runs.
void CameraLookPlayer::ApplyQueues() {
    if (allRemovePlayers.empty()) {
        for (const auto& guy : std::exchange(allAddPlayers, {})) allPlayers.push_back(guy);
        return;
    }
    for (const auto& guy : std::exchange(allRemovePlayers, {})) {
        const auto listed = std::find(allPlayers.begin(), allPlayers.end(), guy.Get());
        // A player queued twice for removal is no longer found the second time.
        if (listed != allPlayers.end()) allPlayers.erase(listed);
    }
}

// References to destroyed players read as null. The loops over the list dereference without a
// check, so this has to run before them.
void CameraLookPlayer::ForgetDestroyedPlayers() { std::erase(allPlayers, nullptr); }

// Following

void CameraLookPlayer::OnStep() {
    ForgetDestroyedPlayers();
    if (allPlayers.empty()) return;
    if (lockUpdateMove) {
        // Keeps the limiter's lock at the camera while something else moves it, so that following
        // resumes from there.
        zone->SetPositionLockZone(Position());
    } else {
        // Comes before FollowStep, which measures from the camera's position.
        MakePendingSnap();
        Object().Move(FollowStep());
    }
}

// Gives the move for one physics step. With a single resting player 10 units to the right and no
// displacement, it asks for 10 * 0.095 = 0.95; a speed of 5 to the right adds 0.05. The limiter
// may then shorten it. OnStep guarantees a player in the list, so the division by the count is
// sound.
Vec2 CameraLookPlayer::FollowStep() {
    // The camera rests only when all are dead; until then a dead player's position still pulls on
    // the mean.
    if (std::ranges::all_of(allPlayers, [](const auto& guy) { return guy->IsDead(); })) return Vec2(0);

    Vec2 positionSum{0};
    Vec2 velocitySum{0};
    for (const auto& guy : allPlayers) {
        positionSum += Vec2(guy->TargetObject().Position());
        velocitySum += VelocityOf(*guy);
    }
    const auto count = static_cast<float>(allPlayers.size());
    const Vec2 camera = Position();
    const Vec2 target = positionSum / count + UP * tightenUp + zone->DisplacementCamera(camera);
    return zone->Clamp((target - camera) * FOLLOW_SHARE + velocitySum / count * LEAD_TIME);
}

// The limiter is told after the camera has been placed, and skipping interpolation keeps the
// picture from sliding across the jump. The place is remembered for MakePendingSnap.
bool CameraLookPlayer::OnTeleportPosition(Vec2 positon, const std::string& limitName) {
    Object().SetPosition2D(positon);
    const bool isHeld = zone->OnTeleport(positon, limitName);
    Object().SkipInterpolation();
    teleportedPosition = positon;
    return isHeld;
}

/// A polygon limit reports its lock's own jump as the first move after a teleport. This takes that move back.
void CameraLookPlayer::MakePendingSnap() {
    // As long as the camera has not moved from the place, the snap stays pending.
    if (!teleportedPosition || *teleportedPosition == Vec2(Position())) return;
    Object().SetPosition2D(*teleportedPosition);
    teleportedPosition.reset();
}

// The edges of the view

void CameraLookPlayer::OnAfterFrame() {
    ForgetDestroyedPlayers();
    // All locks are lifted first and set again below, which frees a player who has left a strip.
    // For one in both strips the second has the last word.
    for (const auto& guy : allPlayers) guy->SetOXLock(std::nullopt);
    LockPlayersIn(keepZoneFirst);
    LockPlayersIn(keepZoneSecond);
    UpdateTightenUp();
    ApplyQueues();
}

void CameraLookPlayer::LockPlayersIn(const KeepCameraZone& keepZone) const {
    if (!IsSwitchedOn(keepZone)) return;
    for (const Ref<Collider>& collider : keepZone.OverlapAll(Position(), LayersManager::LAYER_MASK_PLAYER)) {
        for (const auto& guy : allPlayers) {
            // Players are matched by object identity, so the collider has to sit on the very
            // object that TargetObject returns.
            if (&guy->TargetObject() == &collider->Object()) guy->SetOXLock(keepZone.dirLock);
        }
    }
}

// Half a second in the zone raises the aim by 2.1 * 0.5 = 1.05 units. Outside, it fades by 2% a
// frame and is halved after about 34 frames.
void CameraLookPlayer::UpdateTightenUp() {
    if (IsSwitchedOn(tightenUpZone) && tightenUpZone.Overlap(Position(), LayersManager::LAYER_MASK_PLAYER)) {
        tightenUp += Time::Delta() * TIGHTEN_UP_SPEED;
    } else {
        tightenUp *= TIGHTEN_UP_DECAY;
    }
}

// Stop zones

void CameraLookPlayer::AddClampZone(StopMovingZone& stopZone) {
    // A zone is listed once, however often it is added, so one release is enough.
    if (std::ranges::any_of(clampZones, [&](const ClamZone& listed) { return listed.zone == &stopZone; })) return;
    clampZones.push_back({stopZone.stopOx ? 0.0f : 1.0f, stopZone.stopOy ? 0.0f : 1.0f, &stopZone});
}

void CameraLookPlayer::ReleaseClampZone(const StopMovingZone& stopZone) {
    std::erase_if(clampZones, [&](const ClamZone& listed) { return listed.zone == &stopZone; });
}

// The factors multiply: a zone that stops x turns (3, 2) into (0, 2), and another that stops y
// leaves (0, 0). With no zones the move is unchanged.
Vec2 CameraLookPlayer::ClampByStopZones(Vec2 move) const {
    for (const ClamZone& listed : clampZones) move *= Vec2(listed.x, listed.y);
    return move;
}

void CameraLookPlayer::OnOutline(Outline& outline) const {
    keepZoneFirst.Draw(outline, Position(), Colors::BLUE);
    keepZoneSecond.Draw(outline, Position(), Colors::BLUE);
    tightenUpZone.Draw(outline, Position(), Colors::RED);
    for (const ClamZone& listed : clampZones) {
        // A listed zone can have been destroyed, which leaves a null reference.
        if (!listed.zone) continue;
        const Vec2 foot = listed.zone->Object().Position();
        outline.Line(foot, foot + UP * STOP_ZONE_MARK_HEIGHT, Colors::RED);
    }
}

VARNEL_REGISTER(CameraLookPlayer);

}  // namespace Varnel::Game
