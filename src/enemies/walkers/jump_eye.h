#pragma once

#include "core/common/area.h"
#include "core/common/layers.h"

namespace Varnel::Game {

class EnemyThug;

/// A box that has to be free for a jump.
class JumpEyeZone : public Component {
public:
    using JumpArea = Area;

    static void Describe(Type<JumpEyeZone>& type);

    bool isCanJump() const { return !CheckGround(); }
    Ref<Collider> CheckGround() const { return area.Overlap(Position(), layers); }

    void OnOutline(Outline& outline) const override;

    JumpArea area;
    /// Set by the JumpEye.
    LayerMask layers = 0;
};

/// Tells the thug on its parent object whether there is room to jump toward the player.
/// Its children "left" and "right" have a zone each; a missing one counts as blocked.
class JumpEye : public Component {
public:
    static void Describe(Type<JumpEye>& type);

    bool isCanJump() const;

    /// What blocks a jump.
    LayerList jumpLayers;

private:
    void OnFirstFrame() override;

    Ref<JumpEyeZone> jumpZoneLeft;
    Ref<JumpEyeZone> jumpZoneRight;
    Ref<EnemyThug> thug;
};

}  // namespace Varnel::Game
