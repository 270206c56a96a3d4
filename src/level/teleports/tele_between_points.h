#pragma once

#include <string>

#include "core/common/area.h"
#include "core/state/states.h"
#include "platform/animation/animator.h"
#include "player/services/teleports.h"

namespace Varnel::Game {

class Guy;

/// Takes one player, and the camera, to another place in the level behind a fade. As a checkpoint it also makes that
/// the place to which death returns.
class TeleBetweenPoints : public Component, public ITeleport {
public:
    using Trigger = Area;

    static void Describe(Type<TeleBetweenPoints>& type);

    SideDirect FadeGuyDirect() const override { return fadeGuyDirect; }
    bool IsEnteredByKeyUp() const override { return activeTeleportKeyUp; }
    Vec2 GuyTeleportPosition() const override;
    SideDirect GuyDirectAfter() const override { return guyDirectAfter; }

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

private:
    void OnFirstFrame() override;
    void OnFrame() override { state.Step(); }

    State StateIdle();
    State StGuyIntoTeleport();
    State StateTeleport();
    State StateTeleported();

    Vec2 CameraTeleportPosition() const;
    /// Also sets `guy`, if it is true.
    bool IsGuyInTelepo();
    bool IsCanTeleporting() const;
    void CheckPointSave();
    void CheckCameraLimit(Checker& checker) const;

    /// If set, the two positions below count from this object rather than from the world's origin. That lets a template
    /// carry its own arrival.
    Ref<SceneObject> destination;
    Vec2 guyTeleportPosition{0};
    Vec2 cameraTeleportPosition{0};
    /// The camera's limit zone after the move.
    std::string moveLimitZoneName;
    /// Seconds from the arrival until the teleport works again and the game can be paused.
    float swichToOnTime = 1;
    /// The player has to press up.
    bool activeTeleportKeyUp = false;
    /// False for a single use.
    bool swichToOn = true;
    /// The next use records a checkpoint.
    bool checkPoint = false;
    Trigger trigger;
    Ref<Animator> fade;
    SideDirect fadeGuyDirect = SideDirect::left;
    SideDirect guyDirectAfter = SideDirect::left;
    /// The checkpoint also becomes the saved game.
    bool savePointToXml = false;

    Ref<Guy> guy;
    /// The entry box stays where it was at the first frame.
    Vec2 triggerOrigin{0};
    States state{this};
};

}  // namespace Varnel::Game
