#pragma once

#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace Varnel::Game {

/// The drawn body of one side of a gun. At each shot its first child, the firing frame, takes its place. It also holds
/// the beam of a laser, which is the side's child "line".
class GunSprite : public Component {
public:
    static void Describe(Type<GunSprite>& type);

    bool Visible() const { return Object().IsActiveSelf(); }
    void SetVisible(bool visible) { Object().SetActive(visible); }
    void OnSwich() { Start(Swich()); }
    void OnDrawLaser(Vec2 from, Vec2 to);
    void OnHideLaser();

    /// Seconds for which the firing frame shows.
    float repeatAnimationTime = 0.1f;

private:
    void OnCreate() override;
    void OnDisable() override { ShowFlash(false); }

    Routine Swich();
    void ShowFlash(bool isShown);
    /// It is looked up on use, since a hidden side draws its beam too.
    Ref<LineRenderer> laserLine() const { return Find<LineRenderer>("../line"); }

    Ref<SpriteRenderer> body;
    Ref<SpriteRenderer> flash;
};

}  // namespace Varnel::Game
