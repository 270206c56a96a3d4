#pragma once

#include "core/common/layers.h"

namespace Varnel::Game {

class Guy;

/// The room that a player needs above a ledge to grab it.
class SafeClimbJump : public Component {
public:
    static void Describe(Type<SafeClimbJump>& type);

    /// Whether the circle will be clear after the next physics step.
    bool isCanCatch() const;

    void OnOutline(Outline& outline) const override;

private:
    void OnCreate() override;

    float colliRay = 1;
    LayerList colliLayers;
    Ref<Guy> guy;
};

/// One of a player's two ledge probes. It grabs the top corners of unturned boxes on the ground layer.
class ClimbHold {
public:
    /// Seconds for which a probe that has let go grabs nothing.
    static constexpr float LOCK_HOLD_TIME = 0.125f;
    /// How much further than its radius the probe reaches.
    static constexpr float EDGE_LARGER_RADIUS = 1.5f;

    explicit ClimbHold(Guy& owner) : guy(owner) {}

    /// `eye` has a circle for each side, and the children "left" and "right" with a SafeClimbJump.
    void BuildLeft(const SceneObject& eye) { Build(eye, 0, "left"); }
    void BuildRight(const SceneObject& eye) { Build(eye, 1, "right"); }

    /// Grabs a corner that is in reach, and answers whether there was one.
    bool IsHold(Vec2 guyPosition);
    /// Whether it holds a ledge that is still there, or one that the next physics step will jump off.
    bool HasGround() const { return IsClimb && (isJump || (climbGround && climbGround->IsActive())); }
    /// Where the player hangs.
    Vec2 GetHoldPosition() const { return ClimbPoint - position; }
    /// Asks the next physics step to jump off the ledge.
    void Jump();
    /// Whether such a jump was asked for. Asking lets go of the ledge then.
    bool IsJump();
    /// Lets go of the ledge.
    void Throw();
    /// Ends a lock whose routine has been stopped.
    void Unlock() { lockHold = false; }

    void Draw(Outline& outline) const;

    bool IsClimb = false;
    Ref<SceneObject> climbGround;
    /// The corner that is held.
    Vec2 ClimbPoint{0};

private:
    void Build(const SceneObject& eye, size_t circleIndex, std::string_view sideName);
    Routine Lock();

    Guy& guy;
    /// From the player's position.
    Vec2 position{0};
    float radius = 0;
    Ref<SafeClimbJump> safeClimb;
    bool lockHold = false;
    bool isJump = false;
};

}  // namespace Varnel::Game
