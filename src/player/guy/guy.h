#pragma once

#include <optional>

#include "core/camera/camera_target.h"
#include "core/state/states.h"
#include "core/units/unit_base.h"
#include "platform/storage/text_asset.h"
#include "player/guy/climb_hold.h"
#include "player/guy/container.h"
#include "player/guy/data_guy_property.h"
#include "player/guy/player_property.h"
#include "player/services/teleports.h"
#include "player/services/versus.h"
#include "weapons/bullets/homing_bullets.h"

namespace Varnel {
class Animator;
}

namespace Varnel::Game {

class Grenade;
class GuyAnim;
class GuySoundsFx;
class HelmetsManager;
class JetPack;
class Knife;
class PropertyControl;
class Resurrector;
class Shoe;
class TwoManager;
class VControl;

/// A member of the crew. Its states decide once a frame, by setting the facing and `speedMove`; its physics step
/// turns that into a velocity. Each group of members below names the source file that holds it.
class Guy : public UnitBase, public ICameraTarget, public IHomingTarget {
public:
    /// The two ground probes, from the player's position, and how high above the ground they ride.
    struct Feet {
        static void Describe(Type<Feet>& type);

        Vec2 leftPosition{-0.19f, -0.57f};
        Vec2 rightPosition{0.19f, -0.57f};
        float radius = 0.12f;
    };

    /// Seconds after leaving the ground in which a jump can still start.
    static constexpr float JUMP_POSSIBILITY_TIME = 0.1f;
    /// Seconds for which a death effect stays.
    static constexpr float DIE_PREF_LIVE_TIME = 4;

    // The body and its gear: guy.cpp

    static void Describe(Type<Guy>& type);

    /// Ignored while the game is paused, and for a value that points to neither side.
    void SetDirection(Vec3 value) override;
    bool FacesLeft() const { return direction == SideDirect::left; }
    using UnitBase::velocity;
    SceneObject& TargetObject() const override { return Object(); }
    bool IsDead() const override { return isDie; }
    void SetOXLock(std::optional<SideDirect> side) override { oXLock = side; }

    Ref<GuyAnim> mgAnims() const { return anims; }
    Ref<GuySoundsFx> mgSoundFx() const { return sounds; }
    Ref<TwoManager> mgGuns() const { return guns; }
    Ref<HelmetsManager> mgHelmet() const { return helmet; }
    Ref<JetPack> mgJet() const { return jet; }
    Ref<Shoe> mgShoes() const { return shoes; }
    Ref<Knife> mgKnife() const { return knife; }
    Ref<Grenade> mgGrenade() const { return grenade; }
    Ref<Resurrector> mgResurrect() const { return cloner; }
    PlayerProperty& Properties() { return properties; }
    /// The movement profile in force.
    const PropertyGeneral& Profile() const { return properties.CurrentProperty(); }

    bool HoldsGun() const;
    bool isStuffHelmet() const;
    bool isStuffBoots() const;
    bool isStuffGrenade() const;
    // These answer whether the pickup is taken.
    bool OnTakeGrenades();
    bool OnTakeHelmet();
    bool OnTakeShoes();

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

    // The pad, the keyboard and the touch panel together: guy_controls.cpp

    bool IsControlMove() const;
    bool IsControlUp() const;
    bool IsControlDown() const;
    bool IsControlDownBesideVPad() const;
    bool IsControlJump() const;
    bool IsControlFire() const;
    bool IsControlThrow() const;
    bool IsControlBack() const;
    /// The sum of the sources' directions.
    Vec3 ControlHorizontal() const;
    bool isShoots() const override { return IsControlFire(); }

    /// None in single play.
    const std::optional<Container>& mgMultiContainer() const { return container; }
    /// Makes this a versus or co-op player, steered by the entry's control alone. Call it before the first frame.
    void SetMultiContainer(const Container& entry);
    /// None outside versus.
    Ref<IVersusPanel> mgMultiGui() const { return versusPanel; }

    // The physics step: guy_motion.cpp

    /// Whether a jump is still being held. Each call uses up one physics step of the hold.
    bool IsStillJump();
    void SetIsLockJump(bool value) override;
    /// Whether the player holds a ledge. Asking makes a falling player grab one that is in reach.
    bool IsClimb();
    /// The ledge probe of the side that the player faces.
    ClimbHold& ActiveClimb() { return FacesLeft() ? climbLeft : climbRight; }
    void OnTeleported() override;
    void OnTeleportPosition(Vec3 position);

    // Standing, walking, jumping and attacking: guy_states.cpp

    bool isIdle() const { return state == &Guy::StateIdle; }
    bool isStIdleOrRes() const { return isIdle() || state == &Guy::StResurrectSomeone; }

    // Teleports, exits, the shop and movement locks: guy_led_states.cpp

    bool IsTeleporting() const { return teleEnteredCheckpoint || teleEnteredExit; }
    void OnTeleportedToPosition();
    void OnShopIn();
    void OnShopButtonExit();
    void OnTriggsMoveLock(float seconds) { msgTriggsMoveLock = seconds; }

    // Hits and death: guy_death.cpp

    /// The next physics step decides whether a helmet takes the hit or it kills.
    void OnHit(const OptionalHit& hit) override;
    /// Kills through helmet and blink.
    void OnInstancKill(const OptionalHit& hit) override;
    /// A falling crate has landed on the player.
    void OnBoxHitMe();
    /// Credits this player with a versus kill.
    void OnBulletHItSomething(Guy& victim);

    // Birth, rebirth and checkpoints: guy_birth.cpp

    void OnCoOpResurrect(Vec3 point);
    DataGuyProperty data() const;
    /// Puts the player back as a checkpoint recorded it.
    void OnResulection(Vec3 position, const DataGuyProperty& record, int grenadeCount);

    /// The character's number.
    int id = 0;
    bool isDie = false;
    /// No hit is accepted meanwhile.
    bool isBlinking = false;
    /// The cloner is at work, and keeps the player standing.
    bool isTryResurrectSomeone = false;
    /// The side toward which the camera's edge lets the player walk no further.
    std::optional<SideDirect> oXLock;
    /// Either may be none.
    Ref<PropertyControl> mgControlJoy;
    Ref<PropertyControl> mgControlKey;
    /// Set by the teleport or exit that the player enters.
    Ref<ITeleport> teleEnteredCheckpoint;
    Ref<ILevelExit> teleEnteredExit;

private:
    /// A state to go to; none to stay.
    using Next = States::StateMethod;

    /// Seconds of falling before the clip changes, so that a small step down does not show.
    static constexpr float FALL_CLIP_DELAY = 0.025f;

    // guy.cpp
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { state.Step(); }
    void OnDisable() override;
    void FindGear();
    void Face(SideDirect side) { SetDirection({SignOf(side), 0, 0}); }

    // guy_controls.cpp
    bool AnySource(bool (PropertyControl::*query)() const, bool (VControl::*touchQuery)() const = nullptr) const;
    void TakeSinglePlayerControls();

    // guy_motion.cpp
    void OnStep() override;
    void HangStill();
    float LeaveLedge();
    float WalkingSpeed() const;
    float BounceSpeed();
    void FollowGround(float& riseSpeed, Vec2& slope);
    void ResolvePendingHit(float& riseSpeed);
    Vec2 LaunchFromCarrier();
    bool Jump();
    float JumpSpeed();
    void RestoreGravity() { body->SetGravityScale(saveGravityScale); }

    // guy_states.cpp
    State StateIdle();
    State StateMove();
    State StateJump();
    State StateFall();
    State StateClimbHold();
    State StKnifeAttackGround();
    State StKnifeAttackFall();
    State StGrenadeAttackGround();
    State StGrenadeAttackFall();
    State StResurrectSomeone();
    /// Requests `next`, if there is one, and answers whether there is.
    bool GoTo(Next next);
    Next NextFromIdle(bool isFireLatched);
    Next NextFromMove(bool isFireLatched) const;
    Next NextFromJump() const;
    Next NextFromFall();
    Next NextFromGroundAttack(bool isAttacking, Next inAir) const;
    Next NextFromAirAttack(bool isAttacking, Next onGround);
    Next GroundDetour(bool isFireLatched) const;
    Next AirDetour() const;
    Next UpOrDown() const;
    /// Plays the landing sound on the way to that state.
    Next Land(Next onGround);
    void Steer();
    bool HasLedge() const;
    void LetGoOfLedge();

    // guy_led_states.cpp
    State StFallToTele();
    State StOnTele();
    State StOnExit();
    State StShopIn();
    State StMoveLock();
    Next IntoTeleport() const;
    bool TakeShopRequest();

    // guy_death.cpp
    State StateDestroy();
    Next RebirthState() const;
    /// False while no spawn point is free.
    bool MoveToSpawnPoint();
    /// Lets a worn helmet take a hit, and answers whether there was one.
    bool IsHitAction();
    void StartBlink();
    void EndBlink();
    Routine Blink();
    void TurnOffItems();
    void ShowDieRagdoll(const OptionalHit& hit);
    void SendToGuyThatHitme(const HitMessage& hit);
    Template DeathEffectOf(HitType type) const;
    Routine ShowWinnerIfWon();

    // guy_birth.cpp
    State StBorn();
    State StMultiWaitForShow();
    State StMultiShowAgain();
    State StBornMulti();
    State StWaitForCloenResurrect();
    State StCoOpShowAgain();
    void ComeAlive();
    bool WaitsUntil(float wakeTime);
    void JoinVersusHud();
    Ref<SceneObject> SpawnMarker() const;
    void RestoreJetPack(const DataGuyProperty& record);
    void FaceAwayFromTeleport();

    TextAsset xmlProperty;
    Feet feet;
    Template diePrefStandart;
    Template diePrefExplo;
    Template diePrefFire;
    Template diePrefTuch;
    Template diePrefCrush;
    Template diePrefTransform;
    Template diePrefCut;
    /// The level's death fade, in single play.
    Ref<Animator> fadeDie;

    Ref<GuyAnim> anims;
    Ref<GuySoundsFx> sounds;
    Ref<TwoManager> guns;
    Ref<HelmetsManager> helmet;
    Ref<JetPack> jet;
    Ref<Shoe> shoes;
    Ref<Knife> knife;
    Ref<Grenade> grenade;
    Ref<Resurrector> cloner;
    PlayerProperty properties;
    ClimbHold climbLeft{*this};
    ClimbHold climbRight{*this};
    std::optional<Container> container;
    Ref<IVersusPanel> versusPanel;

    States state{this};
    float speedMove = 0;
    float saveGravityScale = 0;
    /// Seconds for which the jump can still be held.
    float jumpTime = 0;
    /// The game time at which the jump grace ends.
    float jumpPossibilityTime = -1;
    /// The press of jump that is being held has had its jump.
    bool isJumpLatched = false;
    OptionalHit hitMsg;
    RoutineHandle blink;
    std::optional<float> msgTriggsMoveLock;
};

}  // namespace Varnel::Game
