#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "core/state/states.h"
#include "enemies/crates/enemy_carrier.h"
#include "player/services/crates.h"
#include "weapons/crates.h"

namespace Varnel::Game {

/// A crate. It rests on what is below it, shakes and falls when that goes, and breaks on whoever it falls on.
/// It needs an unscaled box collider. Of its children with sprites it shows one, chosen at each activation.
class Box : public EnemyCarrier, public ICrate, public IGearProof, public ContactListener {
public:
    /// The crew's gear that takes no notice of the crate.
    struct NotAffect {
        static void Describe(Type<NotAffect>& type);

        bool shoes = false;
        bool helmet = false;
    };

    /// Optional children: one is active while the crate rests, the other for a while after it has hit the ground.
    static constexpr std::string_view FX_BOX_STAND = "fx_ground_stand";
    static constexpr std::string_view FX_BOX_FELL = "fx_ground_fell";

    static void Describe(Type<Box>& type);

    /// Another crate has landed on this one.
    virtual void OnStepBox(Box& /*crate*/) {}
    void OnHit(const OptionalHit& message) override;
    void DestroyMe() override;

    bool IsShoeProof() const override { return notAffect.shoes; }
    bool IsHelmetProof() const override { return notAffect.helmet; }

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

    /// The pooled wreck, and the seconds for which it stays.
    Template destroyPrefab;
    float destroyPrefabTime = 0;
    /// Turns the wreck's up axis along the killing blow.
    bool exploHitDirection = false;
    bool usedGravity = false;
    NotAffect notAffect;
    /// Stops even an armed crusher.
    bool isNoCrush = false;
    float timeGroundFell = 2;
    /// Turns the wreck as the crate is turned, whatever the blow.
    bool isRotateExploZ = false;

protected:
    /// Radians a second by which a fall's phase grows. The speed follows its sine up to the peak.
    static constexpr float ANGLE_CONST = 1.9f;

    /// The move of this frame, at the phase `angle` of a fall.
    static Vec3 currentSpeed(float angle, float maxSpeed);
    /// A player or an enemy, as opposed to something to stand on.
    static bool IsVictim(const SceneObject& found);

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override { state.Step(); }
    void ShowDie(const HitDie& death) override;

    /// What lies under the crate within `speed`'s height and a little more. Anything to stand on comes before a
    /// victim, and with `isTranslate` the crate is set down on it.
    Ref<SceneObject> CheckGround(Vec2 speed, bool isTranslate);
    using UnitBase::CheckGround;
    virtual bool CanSettleOn(const SceneObject& /*support*/) const { return true; }

    /// Tells `support` of the landing, if it is a crate.
    void SendMsgStepBox(const SceneObject& support);
    void StandOn(SceneObject& support);
    /// The support is still there, and where it was at the landing.
    bool IsSupported() const;
    void ShowStanding(bool isStanding) const;
    /// Displaces the picture alone.
    void OffsetPicture(Vec2 offset) const;

    /// One frame of a fall at up to `maxSpeed`: true once `stopsOn` has stopped it at what the crate met, which it
    /// is only asked about. The phase grows by the time of the frame that has moved the crate.
    bool Fall(float& angle, float maxSpeed, const std::function<bool(SceneObject&)>& stopsOn);

    virtual State StFall();
    virtual State StIdle();
    virtual State StNoGravity();
    State StGround();
    State StReportFall();
    State StBelt();
    State StDestroy();

    States state{this};

private:
    struct Stand {
        Ref<SceneObject> Target;
        Vec2 Position{0};
    };

    static constexpr size_t RAY_COUNT = 5;

    void OnStep() override { ElevatorUpdate(); }
    void OnCollisionStay(const Collision& collision) override;

    void SpriteRandomTurnOn();
    Ref<SceneObject> GetShakeBody() const;
    /// Along the bottom edge, from left to right.
    std::array<Vec2, RAY_COUNT> RayStarts() const;
    void LandOn(SceneObject& found);
    Routine ShowGroundFell();

    OptionalHit hitMsg;
    Stand stand;
    Ref<SceneObject> shakeBody;
    Ref<BoxCollider> myCollider;
    Ref<SceneObject> fxStand;
    Ref<SceneObject> fxFell;
};

}  // namespace Varnel::Game
