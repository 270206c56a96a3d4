#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/camera/limit_unit.h"

namespace Varnel::Game {

class CameraLookPlayer;

/// Confines the camera to one of its children, the limit units: at first the nearest, then the one a teleport names.
class ZoneLimitation : public Component {
public:
    static void Describe(Type<ZoneLimitation>& type);

    void SetCammeraLook(CameraLookPlayer& follower);

    /// What the current unit allows of a move; all of it while none is current.
    Vec2 Clamp(Vec2 move);
    /// Takes the lock along with a camera that something else moves.
    void SetPositionLockZone(Vec2 position);
    /// How far beside the players a camera at that place aims.
    Vec2 DisplacementCamera(Vec2 camera);
    /// False, and the camera unconfined, for a name that gives no unit with a lock: the caller knows where the name
    /// came from, and says so.
    bool OnTeleport(Vec2 position, std::string_view limitName);

    void SetLimitUnitToCameraMove();
    void PutCameraToUnitZone();
    /// Empty while no unit is current.
    std::string CurrentName() const;

    void OnOutline(Outline& outline) const override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    std::vector<Ref<LimitUnit>> units;
    std::vector<DisplacementZone> displacements;
    /// It keeps the camera for as long as it contains it, whatever overlaps it.
    std::optional<DisplacementZone> lastDisplacement;
    Ref<CameraLookPlayer> camLook;
    Ref<LimitUnit> currentLimitUnit;
    bool hasTeleported = false;
};

}  // namespace Varnel::Game
