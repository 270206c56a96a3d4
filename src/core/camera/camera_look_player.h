#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/camera/camera_target.h"
#include "core/common/area.h"
#include "core/state/singleton.h"

namespace Varnel::Game {

class StopMovingZone;
class ZoneLimitation;

/// A stop zone that the player stands in, with the share of a move that it lets through on each axis.
struct ClamZone {
    std::string ToString() const;

    float x = 1;
    float y = 1;
    Ref<StopMovingZone> zone;
};

/// Moves the main camera after the mean of the players that it follows, as far as the level's limits allow.
class CameraLookPlayer : public SingleTemp<CameraLookPlayer> {
public:
    /// A strip of the view in which a player may not walk toward `dirLock`.
    struct KeepCameraZone : Area {
        static void Describe(Type<KeepCameraZone>& type);

        SideDirect dirLock = SideDirect::left;
    };

    static void Describe(Type<CameraLookPlayer>& type);

    /// Follows the player from now on.
    void OnNewPlayerAdd(ICameraTarget& guy);
    // These two take effect at the end of a frame; when both are asked for, removals go first.
    void OnAddPlayer(ICameraTarget& guy);
    void OnRemovePlayer(ICameraTarget& guy);
    int PlayerCount() const { return static_cast<int>(allPlayers.size()); }

    /// Puts the camera at a place inside the limit unit of that name, which confines it from then on. False when there
    /// is no such unit, and the camera goes unconfined.
    bool OnTeleportPosition(Vec2 positon, const std::string& limitName);

    void AddClampZone(StopMovingZone& stopZone);
    void ReleaseClampZone(const StopMovingZone& stopZone);
    /// What the registered stop zones would leave of a move. Following does not apply it.
    Vec2 ClampByStopZones(Vec2 move) const;

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

    /// Set while something else moves the camera.
    bool lockUpdateMove = false;

private:
    using Players = std::vector<Ref<ICameraTarget>>;

    void OnCreate() override;
    void OnStep() override;
    void OnAfterFrame() override;

    void MakePendingSnap();
    Vec2 FollowStep();
    void LockPlayersIn(const KeepCameraZone& keepZone) const;
    void UpdateTightenUp();
    void ApplyQueues();
    void ForgetDestroyedPlayers();

    Ref<ZoneLimitation> zone;
    KeepCameraZone keepZoneFirst;
    KeepCameraZone keepZoneSecond;
    /// A player in here makes the camera aim higher.
    Area tightenUpZone;

    std::vector<ClamZone> clampZones;
    Players allPlayers;
    Players allRemovePlayers;
    Players allAddPlayers;
    float tightenUp = 0;
    std::optional<Vec2> teleportedPosition;
};

}  // namespace Varnel::Game
