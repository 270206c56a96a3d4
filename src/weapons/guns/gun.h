#pragma once

#include <vector>

#include "core/sound/audio_unit.h"
#include "core/units/unit_root.h"
#include "weapons/crates.h"
#include "weapons/guns/gun_direction_part.h"
#include "weapons/guns_list.h"

namespace Varnel::Game {

/// A weapon with two sides, the children "left" and "right". With an owner it shows the side that the owner faces and
/// fires while the owner shoots. Without one, both sides are hidden at the first frame, and its carrier has to show
/// the side that it fires from.
class Gun : public Component {
public:
    VARNEL_MEMBER_ENUM(SoundType, fire, catchGun, throwGun);

    struct SoundUnitGun : AudioUnit {
        static void Describe(Type<SoundUnitGun>& description);

        SoundType type = SoundType::fire;
    };

    static constexpr std::string_view SIDE_LEFT = "left";
    static constexpr std::string_view SIDE_RIGH = "right";

    static void Describe(Type<Gun>& type);

    void TurnOn();
    void TurnOff();
    /// Fires once, whatever the timer says.
    void OnShot();
    /// The same from one shot point.
    void OnShotCurrentPointName(const std::string& pointName);
    /// Keeps `boxGun` open for as long as the gun is carried.
    void OnSupportOpenBox() { Start(SupportOpenBox()); }

    virtual void PlaySound(SoundType type);
    virtual void PlaySoundStop();

    GunsList typeOfTag() const { return GunTable::GunFromTagName(Object().Tag()); }
    /// The side that fires now. It need not be the one that is shown.
    GunDirectionPart& directionPart() const;
    /// Who is behind the shots: the owner, or else the object that carries the gun.
    Ref<SceneObject> Shooter() const;

    void OnCheck(Checker& checker) const override;

    /// The least time between two timed shots, in seconds.
    float repeatTime = 0.5f;
    Template bullet;
    Template bulletShell;
    /// Each firing uses one shot point at random rather than all.
    bool randomlyShoot = false;
    /// Bullets are turned along their flight rather than mirrored.
    bool rotateBullet = false;
    /// Fires on its timer whether or not an owner shoots.
    bool alwaysShoot = false;
    std::vector<SoundUnitGun> sounds;
    /// What grenade sides aim at.
    Ref<SceneObject> target;

    Ref<GunDirectionPart> gunLeftSide;
    Ref<GunDirectionPart> gunRightSide;
    /// The owner. The guns of enemies have none.
    Ref<IUnitRoot> unitArms;
    Ref<IWeaponCrate> boxGun;
    /// From TurnOn to TurnOff.
    bool isActive = false;

protected:
    void OnCreate() override;
    void OnEnable() override { currentWaitTime = 0; }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnStep() override { Direction(); }

    virtual void DirectionPartShot(GunDirectionPart& side);

    bool IsTriggerHeld() const { return alwaysShoot || (unitArms && unitArms->isShoots()); }
    void FireIfDue(GunDirectionPart& side);
    /// One of that type at random, or null.
    const SoundUnitGun* PickSound(SoundType type) const;

    Ref<AudioSource> source;

private:
    /// Shows the side that the owner faces.
    void Direction();
    void ShowSides(bool left, bool right);
    bool FacesLeft() const { return unitArms && unitArms->Direction().x < 0; }
    Routine SupportOpenBox();

    /// The game time that must pass before the next timed shot.
    float currentWaitTime = 0;
};

}  // namespace Varnel::Game
