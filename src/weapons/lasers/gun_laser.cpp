/*
 * Keeps a beam, its effects and a looping hum in step with the trigger. While it is held, OnFrame
 * draws the beam from the firing side, lets the timer fire and starts the hum once; when it is let
 * go, CeaseFire takes all of this back. showLaserBeam remembers whether the hum was started, and
 * lastDirectionPart which side has a line to hide.
 */
#include "weapons/lasers/gun_laser.h"

#include "platform/render/outline.h"
#include "weapons/bullets/normal_bullet.h"

namespace Varnel::Game {

namespace {

/// Each pass of the hum starts just before the last has ended, so that no gap is heard.
constexpr float LOOP_SHARE = 0.99f;

void Place(Ref<SceneObject> effect, Vec2 position, bool isShown) {
    if (!effect) return;
    effect->SetActive(isShown);
    effect->SetPosition2D(position);
}

}  // namespace

VARNEL_REGISTER(GunLaser);

void GunLaser::Describe(Type<GunLaser>& type) {
    type.Base<Gun>()
        .Setting("distanceRay", &GunLaser::distanceRay)
        .Readable("showLaserBeam", &GunLaser::showLaserBeam)
        .Operation("OnLaserShow", &GunLaser::OnLaserShow)
        .Operation("OnLaserHide", &GunLaser::OnLaserHide)
        .Operation("OnLaserHideAll", &GunLaser::OnLaserHideAll);
}

void GunLaser::OnOutline(Outline& outline) const {
    // The sides are null until OnCreate has found them, and directionPart dereferences one.
    if (!gunLeftSide || !gunRightSide) return;
    for (const Ref<SceneObject>& point : directionPart().pointsShoot) {
        outline.Line(point->Position(), point->Position() + point->Right() * distanceRay, Colors::RED);
    }
}

void GunLaser::OnCreate() {
    InitFx();
    // The beam stops on what the bullet can hit. Without a bullet the mask keeps its value.
    if (const Ref<NormalBullet> shot = bullet ? bullet->Require<NormalBullet>() : nullptr)
        layerMask = shot->layers.mask;
}

void GunLaser::InitFx() {
    // An OnCreate that calls InitFx must not call Gun::OnCreate as well.
    Gun::OnCreate();
    fxLaserStart = Require("fxStart");
    fxLaserStop = Require("fxStop");
    fxLaserEndNoHit = Require("fxEnd");
    if (fxLaserStart) fxLaserStart->SetActive(false);
    if (fxLaserStop) fxLaserStop->SetActive(false);
}

void GunLaser::OnDisable() {
    OnLaserHideAll();
    showLaserBeam = false;
    PlaySoundStop();
}

void GunLaser::OnFrame() {
    if (!IsTriggerHeld()) return CeaseFire();

    GunDirectionPart& side = directionPart();
    // Both sides share the effects, and hiding a side switches them off. This must therefore come
    // before the new side draws, or its effects would be lost.
    if (lastDirectionPart && lastDirectionPart != &side) lastDirectionPart->OnHideLaser(*this);
    side.OnDrawLaser(*this);
    lastDirectionPart = &side;
    FireIfDue(side);
    // The shot may have put an end to the gun's own carrier.
    if (IsRunning() && !std::exchange(showLaserBeam, true)) PlaySound(SoundType::fire);
}

void GunLaser::CeaseFire() {
    OnLaserHide();
    if (lastDirectionPart) lastDirectionPart->OnHideLaser(*this);
    // Sounds are stopped only in the first frame after firing. Doing so in every idle frame could
    // cut off the catchGun sound, which uses the same source.
    if (std::exchange(showLaserBeam, false)) PlaySoundStop();
}

void GunLaser::OnLaserHideAll() {
    if (gunLeftSide) gunLeftSide->OnHideLaser(*this);
    if (gunRightSide) gunRightSide->OnHideLaser(*this);
}

void GunLaser::OnFxPosition(Vec2 fxPosStart, Vec2 fxPosStop, Vec2 fxPosEnd, bool fxShowStart, bool fxShowStop,
                            bool fxShowEnd) {
    Place(fxLaserStart, fxPosStart, fxShowStart);
    Place(fxLaserStop, fxPosStop, fxShowStop);
    Place(fxLaserEndNoHit, fxPosEnd, fxShowEnd);
}

void GunLaser::PlaySound(SoundType type) {
    if (type != SoundType::fire) return Gun::PlaySound(type);
    const SoundUnitGun* hum = PickSound(type);
    if (!hum || !hum->clip || !source) return;
    // The old loop is stopped first, or two hums would run at once with only one handle to end
    // them.
    soundLoop.Stop();
    soundLoop = Start(PlaySoundLoop(*hum));
}

void GunLaser::PlaySoundStop() {
    soundLoop.Stop();
    Gun::PlaySoundStop();
}

// The sound is taken by value because the routine runs on long after its caller has returned.
Routine GunLaser::PlaySoundLoop(AudioUnit soundGun) {
    source->pitch = soundGun.RandomPitch();
    while (true) {
        source->PlayOneShot(soundGun.clip, EffectVolume());
        // A clip of 2 seconds is started again after 1.98.
        co_await Wait(LOOP_SHARE * soundGun.clip.Length());
    }
}

}  // namespace Varnel::Game
