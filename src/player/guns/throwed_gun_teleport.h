#pragma once

#include <vector>

#include "core/common/area.h"

namespace Varnel::Game {

class ThrowedGun;

/// Brings the guns that land in its area, such as a pit, back to where they can be reached. Its child "fx", if it has
/// one, shows meanwhile.
class ThrowedGunTeleport : public Component {
public:
    static void Describe(Type<ThrowedGunTeleport>& type);

    void OnOutline(Outline& outline) const override;

    Area inArea;
    /// From this object.
    Vec2 appeardPosition{0};
    /// Seconds until a gun is moved, and for which the effect shows.
    float timeToTeleport = 1;
    float timeFxShow = 2;

private:
    void OnFrame() override;
    Ref<ThrowedGun> GunInArea() const;
    Vec2 Destination() const { return Vec2(Position()) + appeardPosition; }
    Routine Teleport(Ref<ThrowedGun> gun);
    Routine ShowFX();

    /// Those that wait to be moved.
    std::vector<Ref<ThrowedGun>> gunsInArea;
    float nextCheckTime = 0;
};

}  // namespace Varnel::Game
