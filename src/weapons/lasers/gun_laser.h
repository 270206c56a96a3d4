#pragma once

#include "core/common/layers.h"
#include "weapons/guns/gun.h"

namespace Varnel::Game {

/// A gun that shows a beam and hums for as long as it fires. The damage is done by its bullet, a LaserBullet.
/// The children "fxStart", "fxStop" and "fxEnd" mark the beam's start, what it stops on, and its free end.
class GunLaser : public Gun {
public:
    static void Describe(Type<GunLaser>& type);

    void OnLaserShow() { directionPart().OnDrawLaser(*this); }
    void OnLaserHide() { directionPart().OnHideLaser(*this); }
    void OnLaserHideAll();
    void OnFxPosition(Vec2 fxPosStart, Vec2 fxPosStop, Vec2 fxPosEnd, bool fxShowStart, bool fxShowStop,
                      bool fxShowEnd);

    void PlaySound(SoundType type) override;
    void PlaySoundStop() override;

    void OnOutline(Outline& outline) const override;

    /// The beam's length.
    float distanceRay = 2;
    /// What the beam stops on.
    LayerMask layerMask = 0;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    void DirectionPartShot(GunDirectionPart& side) override { side.Shoot(*this); }

    void InitFx();

private:
    void CeaseFire();
    Routine PlaySoundLoop(AudioUnit soundGun);

    Ref<SceneObject> fxLaserStart;
    Ref<SceneObject> fxLaserStop;
    Ref<SceneObject> fxLaserEndNoHit;
    /// The side whose beam was drawn last.
    Ref<GunDirectionPart> lastDirectionPart;
    bool showLaserBeam = false;
    RoutineHandle soundLoop;
};

}  // namespace Varnel::Game
