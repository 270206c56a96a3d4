#pragma once

#include <string_view>

#include "core/state/states.h"
#include "enemies/base/enemy_targets.h"

namespace Varnel::Game {

class EnemySoundFX;
class Guy;

/// An enemy that stands, turns to a player and fires at intervals. Having seen one, it follows him wherever he goes
/// until it has fired. Its bullets have no owner, so their `layers` must leave the shooter's out.
/// It needs the children "sprite" and "arm", and under the arm "point" and the muzzle flash "showme".
class EnemyShoot : public EnemyTargets {
public:
    static void Describe(Type<EnemyShoot>& type);

    /// Also mirrors the pictures, even while the game is paused.
    void SetDirection(Vec3 value) override;
    /// The way a shot flies.
    virtual Vec2 ShootPointDirection() const;
    Vec2 VerticalAxisUp() const { return Object().Up(); }
    Vec2 VerticalAxisDown() const { return -VerticalAxisUp(); }
    /// The seconds to the next shot, drawn anew at each call.
    float ResetShootTime() const;

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

    Template bullet;
    /// Seconds between shots, and the share of that which may be added at random.
    float shootRepeat = 2;
    float shootRepeatRange = 0.5f;
    /// Seconds for which the muzzle flash takes the place of the arm's picture.
    float shootViewTime = 0.5f;
    /// Seconds from the very first sighting to the shot. Later ones are answered at once.
    float firstWaitTimeShot = 0;
    /// Aims, but holds its fire.
    bool dontShot = false;

protected:
    /// The machine's slots for the player to follow and the one to shoot at.
    static constexpr std::string_view SEEN_GUY = "guy";
    static constexpr std::string_view TARGET_GUY = "tGuy";

    void OnCreate() override;
    void OnEnable() override;
    void OnPulled() override;
    void OnFrame() override { state.Step(); }

    /// Mirrors the arm and the body by the sign of x, zero counting as left.
    virtual void SetArmSpriteScale(Vec3 facing);
    void MirrorBody(bool isLeft);
    virtual void TurnToGuy(const SceneObject& guy);
    /// Straight above or below counts as in front.
    virtual bool IsGuyNoFront(const SceneObject& guy) const;

    /// Shoots from "point" and plays the sound.
    void Fire(Ref<SceneObject> currentGuy);
    virtual void Shoot(Vec3 position, Vec3 heading, Ref<SceneObject> currentGuy);
    virtual Routine ShowmeObject();

    /// Whether the idle shooter takes up the detected player.
    virtual bool IsRousedByGuy() const { return isGuyOnDetectionArea(); }
    /// Empties the slot; none if it held no player.
    Ref<Guy> TakeStoredGuy(std::string_view slot);
    /// Requests the shot at `guy`.
    void BeginShot(Guy& guy);
    /// For a countdown that has run out: requests the shot, or with `dontShot` counts down anew and answers false.
    bool TryBeginShot(Guy& guy);

    virtual State StateIdle();
    virtual State StateSeeGuy();
    virtual State StateShoot();
    virtual State StateWaitForGuy();

    States state{this};
    /// Seconds to the next shot.
    float currentShotTime = 0;
    Ref<SceneObject> arm;
    Ref<SceneObject> shootPoint;

private:
    void FollowDetectedGuy();
    void ShowFlash(bool isShown);

    Ref<SceneObject> sprite;
    Ref<SceneObject> showmeShoot;
    Ref<Renderer> armSprite;
    Ref<EnemySoundFX> soundFx;
    bool isFirstWaitSpent = false;
};

}  // namespace Varnel::Game
