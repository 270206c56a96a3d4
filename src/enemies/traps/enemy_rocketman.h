#pragma once

#include "core/pool/pool_manager.h"
#include "core/state/states.h"
#include "enemies/base/enemy_targets.h"

namespace Varnel::Game {

/// A flyer that bobs in place until it sees a player, and then flies straight at him until it meets something or
/// burns out. It deals no hit itself: its `diePrefabNormal`, shown for every kind of death, does.
class EnemyRocketman : public EnemyTargets {
public:
    struct Wave {
        static void Describe(Type<Wave>& type);

        /// Units above and below the starting height.
        float range = 1;
        /// Degrees a second.
        float speed = 1;
    };

    struct Smoke {
        static void Describe(Type<Smoke>& type);

        /// Pooled, with an FxFollow.
        Template prefab;
        Vec2 position{0};
    };

    static void Describe(Type<EnemyRocketman>& type);

    /// Also mirrors the picture.
    void SetDirection(Vec3 value) override;
    /// Raises no evtDestroyUnit.
    void DestroyMe() override;

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

    /// Units a second.
    float speed = 1;
    Wave wave;
    /// Seconds of flight.
    float liveTime = 2;
    Smoke smoke;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnStep() override;

    void SetSpriteScale(Vec3 facing);
    /// Something solid ahead.
    Ref<SceneObject> groundOrUnitsInObstacleZone() const;
    void AddSmoke();
    void DestroySmoke();

    State StateIdle();
    State StateMove();
    State StDie();

    States state{this};
    float speedMove = 0;
    float waveDegre = 0;
    float startPositionY = 0;
    float currentLiveTime = 0;
    PoolLease currentSmoke;
    Ref<SceneObject> sprite;
};

}  // namespace Varnel::Game
