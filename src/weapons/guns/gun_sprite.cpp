/*
 * Swaps the body of a gun side for its firing frame at each shot, and shows or hides the side's
 * laser line. Swich puts the body back after a wait, and OnDisable does so at once when the sprite
 * is hidden before that.
 */
#include "weapons/guns/gun_sprite.h"

namespace Varnel::Game {

VARNEL_REGISTER(GunSprite);

void GunSprite::Describe(Type<GunSprite>& type) {
    type.Setting("repeatAnimationTime", &GunSprite::repeatAnimationTime).Operation("OnSwich", &GunSprite::OnSwich);
}

void GunSprite::OnCreate() {
    body = Get<SpriteRenderer>();
    if (const Ref<SceneObject> child = Object().Child(0)) flash = child->Get<SpriteRenderer>();
    if (body) body->SetEnabled(true);
    ShowFlash(false);
    OnHideLaser();
}

Routine GunSprite::Swich() {
    ShowFlash(true);
    co_await Wait(repeatAnimationTime);
    ShowFlash(false);
}

void GunSprite::ShowFlash(bool isShown) {
    // Without a firing frame the body must stay on, or the gun would vanish during the flash.
    if (!flash) return;
    if (body) body->SetEnabled(!isShown);
    flash->SetEnabled(isShown);
    flash->Object().SetActive(isShown);
}

void GunSprite::OnDrawLaser(Vec2 from, Vec2 to) {
    const Ref<LineRenderer> line = laserLine();
    if (!line) return;
    line->SetEnabled(true);
    line->points = {Vec3(from, 0), Vec3(to, 0)};
}

void GunSprite::OnHideLaser() {
    if (const Ref<LineRenderer> line = laserLine()) line->SetEnabled(false);
}

}  // namespace Varnel::Game
