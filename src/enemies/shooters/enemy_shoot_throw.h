#pragma once

#include "enemies/shooters/enemy_shoot.h"

namespace Varnel::Game {

class AnimSprite;

/// A shooter that lobs a projectile with a body of its own at the player. A cell of its "throw" clip lets go.
/// It ignores `dontShot`.
class EnemyShootThrow : public EnemyShoot {
public:
    static void Describe(Type<EnemyShootThrow>& type);

    /// The arm's authored pointing, mirrored to the facing side.
    Vec2 ShootPointDirection() const override;
    /// Lets go, or gives the throw up if the player has got behind the thrower.
    void EventShoot();

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

    /// Throws along the arm at staticThrowSpeed units a second, wherever the player is.
    bool staticThrow = false;
    float staticThrowSpeed = 2;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPulled() override;

    /// The arm is turned about the up axis rather than scaled.
    void SetArmSpriteScale(Vec3 facing) override;
    void Shoot(Vec3 position, Vec3 heading, Ref<SceneObject> currentGuy) override;
    Routine ShowmeObject() override;
    void PlayClip(std::string_view clip);

    State StateSeeGuy() override;
    State StateShoot() override;

    Ref<AnimSprite> anims;
    /// A throw is under way.
    bool isShoot = false;
    Vec2 shotPointDirectOne{0};
};

}  // namespace Varnel::Game
