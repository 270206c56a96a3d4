#pragma once

#include "core/units/elevator.h"
#include "core/units/hit_message.h"
#include "core/units/unit_root.h"
#include "platform/base/event.h"
#include "platform/physics/physics.h"

namespace Varnel::Game {

VARNEL_ENUM(SideDirect, left = -1, right = 1);

/// -1 or 1.
constexpr float SignOf(SideDirect side) { return static_cast<float>(side); }
/// Zero counts as right.
constexpr SideDirect SideOf(float x) { return x < 0 ? SideDirect::left : SideDirect::right; }
constexpr SideDirect Opposite(SideDirect side) { return SideOf(-SignOf(side)); }

/// The base of every character: its body and facing, how it follows the ground, and how it is hit and dies.
class UnitBase : public Component, public IUnitRoot {
public:
    /// The fastest fall, in units a second.
    static constexpr float MAX_SPEED = 18;
    /// From an offset per physics step to a velocity, and back. The game is tuned to these, not to exactly 50.
    static constexpr float FORCE_PROPORTIAL = 50.2f;
    static constexpr float BODY_SPEED_PROPORTION = 0.01992032f;
    /// How a death effect is turned for a blow toward the left (half a turn about the up axis) and toward the right.
    static inline const Quat HIT_DIRECTION_OYLEFT{0, 0, 1, 0};
    static inline const Quat HIT_DIRECTION_OYRIGHT{1, 0, 0, 0};

    /// Setting: direction. Readables: IsActive, IsGrounded, isJumped, IsMoved, isShoots, isLockJump.
    /// Operations: OnHit, OnInstancKill, OnResurrection, OnTeleported, DestroyMe.
    static void Describe(Type<UnitBase>& type);

    static Vec2 ConvertVelocityToTransformOffset(Vec2 velocity) { return velocity * BODY_SPEED_PROPORTION; }
    static float ConvertVelocityToTransformOffset(float velocity) { return velocity * BODY_SPEED_PROPORTION; }
    static Vec2 ConvertTransformToVelosity(Vec2 offset) { return offset * FORCE_PROPORTIAL; }
    static float ConvertTransformOffsetToVelocity(float offset) { return offset * FORCE_PROPORTIAL; }

    bool IsActive() const final { return isUnitActive; }
    void SetIsActive(bool value) { isUnitActive = value; }
    Vec3 Direction() const override { return {SignOf(direction), 0, 0}; }
    /// Faces left for a negative x, else right. It is ignored while the game is paused.
    void SetDirection(Vec3 value) override;
    bool IsMoved() const override { return false; }
    bool IsGrounded() const override { return isOnGround; }
    bool isJumped() const override { return isInJump; }
    bool isShoots() const override { return false; }
    SceneObject& gObject() const override { return Object(); }
    virtual bool isLockJump() const { return isJumpLocked; }
    virtual void SetIsLockJump(bool value) { isJumpLocked = value; }
    /// The carrier under the unit at the last ground check.
    Ref<IElevator> Lift() const { return _lift; }

    /// A carrier's own motion, which is added to the next velocity that is set. It is ignored in the air.
    void SetAdditionalVelocity(Vec2 value);
    /// Switches the colliders of the unit's own object, not those of its children.
    void SetEnabledAllCollisions(bool enabled);

    virtual void OnHit(const OptionalHit& /*hit*/) {}
    virtual void OnInstancKill(const OptionalHit& /*hit*/) {}
    /// A portal or teleport has moved the unit.
    virtual void OnTeleported() {}
    /// Raises evtDestroyUnit and puts the unit out of play. The object stays, and OnResurrection brings it back.
    virtual void DestroyMe();
    void OnResurrection() override;

    /// Activates the effect's child "_leftside" or "_rightside", whichever way the blow went.
    static void CheckThrowSite(const SceneObject& effect, const HitDie& hit);
    /// Shows a new copy of the effect rather than a pooled one.
    static void ShowDieInstant(const HitDie& hit);

    SideDirect direction = SideDirect::left;
    Event<UnitBase&> evtDestroyUnit;
    Ref<RigidBody> body;
    /// A launch that a spring has ordered and the unit's next physics step carries out.
    Vec2 jumpVelocity{0};
    /// What each foot last stood on.
    Ref<SceneObject> lastHitLeft;
    Ref<SceneObject> lastHitRight;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

    virtual Vec2 velocity() const;
    /// Limits the falling speed to MAX_SPEED, then adds the carrier's velocity.
    virtual void SetVelocity(Vec2 value);
    virtual void SetIsGrounded(bool value) { isOnGround = value; }
    virtual void SetIsJumped(bool value) { isInJump = value; }

    /// Shows a pooled copy of the effect for its time, which may outlast the unit.
    virtual void ShowDie(const HitDie& hit);

    /// Probes under both feet, which are offsets from `position`, tells the carrier there, and moves the unit so that
    /// its feet are `rayDistance` above the ground. Call it once a physics step; it answers whether the unit is
    /// grounded. With one foot on a slope or at a step, `offsetBendSpeed` receives the direction along the ground.
    virtual bool CheckGround(Vec2 position, Vec2 footLeftPosition, Vec2 footRightPosition, float rayDistance,
                             float speeMove, Vec2& offsetBendSpeed);
    /// The probes and the word to the carrier alone.
    virtual bool CheckOnlyGround(Vec2 position, Vec2 footLeftPosition, Vec2 footRightPosition, float rayDistance);
    /// Refuses during a jump.
    virtual bool GroundAdjustToSurface(Vec2 offsetTranslate, Vec2 hitPoint);

private:
    Vec2 StepOffset() const;
    void SetLift(const CastHit& left, const CastHit& right);

    Ref<IElevator> _lift;
    Vec2 _additionalVelocity{0};
    bool isUnitActive = false;
    bool isOnGround = false;
    bool isInJump = false;
    bool isJumpLocked = false;
};

}  // namespace Varnel::Game
