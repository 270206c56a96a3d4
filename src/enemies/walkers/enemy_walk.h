#pragma once

#include <initializer_list>
#include <string_view>

#include "enemies/base/enemy_targets.h"

namespace Varnel::Game {

class AnimSprite;

/// The legs of every walking enemy: it follows the ground and stops at whatever is ahead, but does not see ledges.
/// Subclasses steer by `speedMove`, the turns and `jumpVelocity`.
/// It needs a dynamic body and the children "sprite", "footLeft" and "footRight".
class EnemyWalk : public EnemyTargets {
public:
    static void Describe(Type<EnemyWalk>& type);

    /// Also mirrors the picture, even while the game is paused.
    void SetDirection(Vec3 value) override;

    /// What the latest physics step found ahead.
    virtual Ref<SceneObject> groundOrUnitsInObstacleZone() const { return currentObstacleUnit; }
    virtual bool isGroundOrUnitInObstacleZone() const { return currentObstacleUnit; }
    virtual bool isGroundInObstacleUnit() const;
    /// The obstacle is neither ground nor a patrol fence.
    virtual bool isDestroyableObstacleUnit() const;
    /// Drawn anew at each call.
    float randomMoveSpeed() const;

    /// Turns and stops.
    virtual void TurnAround();
    /// Faces away from the obstacle and keeps the speed.
    virtual void TurnAroundFromObstacle();
    /// Faces away from `position` and stops.
    virtual void TurnAroundToDirection(Vec2 position);

    /// How far the feet are kept above the ground. A jump gets off it only if it is some 50 times as fast.
    float footDistance = 0.5f;
    /// Units a second.
    float moveSpeed = 0.5f;
    /// Seconds for which it waits for a player it has lost.
    float waitForTargetTime = 2;
    bool isRandomlyMoveSpeed = true;
    /// The speed along the facing now.
    float speedMove = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnPulled() override;
    void OnStep() override;

    /// Mirrors the picture by the sign of x.
    virtual void SetSpriteScale(Vec3 facing);
    /// Probes for what is in the way.
    virtual Ref<SceneObject> obstacleZoneUnit() const { return CastObstacleZone(obstaclePosition(), Direction().x); }
    /// Sweeps the zone centred at `center` to the left (`side` -1) or the right (1).
    Ref<SceneObject> CastObstacleZone(Vec2 center, float side) const;
    /// `speed` varied by up to that share of it, if isRandomlyMoveSpeed.
    float VariedSpeed(float speed, float share) const;

    /// Does nothing without an animation, or if the clip plays already.
    void PlayClip(std::string_view clip);
    /// For OnCheck.
    void ExpectClips(Checker& checker, std::initializer_list<std::string_view> clips) const;

    /// May be none.
    Ref<AnimSprite> anim;
    Ref<SceneObject> currentObstacleUnit;

private:
    void FaceAwayFrom(Vec2 position);
    bool IsObstacleOn(LayerMask mask) const;

    Ref<SceneObject> sprite;
    Ref<SceneObject> footLeft;
    Ref<SceneObject> footRight;
    float saveGravityScale = 1;
};

}  // namespace Varnel::Game
