#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/physics/physics.h"

namespace Varnel::Game {

class BulletBase;
class Gun;
class GunLaser;
class GunSprite;

/// One side of a gun. It fires from its child "point_shoot" and from that one's children, each along its own x axis.
class GunDirectionPart : public Component {
public:
    static constexpr std::string_view GUN_SPRITE = "sprite_gun";
    static constexpr std::string_view GUN_FIRE_POINT = "point_shoot";
    static constexpr std::string_view GUN_SHELL_OUT = "point_out";

    static void Describe(Type<GunDirectionPart>& type);

    /// One firing with the gun's settings. A hidden side does not fire.
    void Shoot(Gun& gun);
    void OnShootCurrentPointName(const std::string& namePoint, Gun& gun);

    virtual void OnDrawLaser(GunLaser& gunLaser);
    void OnHideLaser(GunLaser& gunLaser);

    bool Visible() const;
    void SetVisible(bool visible);
    Vec2 shotPointFirst() const;
    bool isShootsPointCount() const { return !pointsShoot.empty(); }
    Vec3 GetChildShotPointDirection(int index) const { return GetChildShotPointDirection(*pointsShoot.at(index)); }
    static Vec3 GetChildShotPointDirection(const SceneObject& point) { return point.Right(); }

    std::vector<Ref<SceneObject>> pointsShoot;
    /// Unless empty, the next firing uses only the shot point of this name.
    std::string currentShotPointName;

protected:
    void OnCreate() override;

    /// The last word on a bullet that has just been given its shooter and direction.
    virtual void Launch(BulletBase& /*bullet*/, const Gun& /*gun*/) {}

    /// The one named by `currentShotPointName`, or else all.
    std::span<const Ref<SceneObject>> ChosenPoints() const;
    /// Answers whether the side is shown.
    bool FlashIfShown();
    void ShowBeam(GunLaser& gunLaser, Vec2 start, Vec2 end, bool isStopped);

private:
    void Shot(const SceneObject& point, Gun& gun);
    void ThrowShell(const Template& shell) const;
    void DrawRay(GunLaser& gunLaser, const SceneObject& point, LayerMask mask);

    Ref<GunSprite> sprite;
    Ref<SceneObject> pointBulletShells;
    /// The shot point of the last random firing.
    std::optional<int> lastRandomNumber;
};

/// A side that lobs its bullet, which needs a body, at the gun's target.
class GunGrenadeDirectionPart : public GunDirectionPart {
public:
    static void Describe(Type<GunGrenadeDirectionPart>& type);

    /// Lands on the target after one to four whole seconds, if the throw ratio is 1; always after one toward the left.
    Vec2 BallisticVel(Vec2 origin, Vec2 target, float gravityScale) const;

    /// Each throw's ratio is drawn between these. Above 1 it goes higher and further.
    float throwRatio = 1;
    float throwRatioMin = 1;

private:
    void Launch(BulletBase& bullet, const Gun& gun) override;
};

}  // namespace Varnel::Game
