#pragma once

#include "platform/scene/component.h"

/// The drilling machine's settings. Speeds are in units a second and times in seconds. The objects belong to the
/// arena: below the machine they would move with it.
namespace Varnel::Game::Drill {

/// The entrance and the patrol.
struct NormalAttack {
    static void Describe(Type<NormalAttack>& type);

    /// The fight begins once this object's own active flag is set.
    Ref<SceneObject> waitForActiveUnit;
    /// Also where the entrance, every charge and the return from the wall lead.
    Ref<SceneObject> firstPoint;
    Ref<SceneObject> secondPoint;
    float firstSpeed = 0;
    float speed = 0;
    float timeFirstWait = 0;
    float dropColumnShowTime = 0;
    /// The pause between two runs, and the share of it by which it varies either way.
    float timeWaitWhenGo = 0;
    float timeWaitWhenGoOffset = 0;
};

struct WallAttack {
    static void Describe(Type<WallAttack>& type);

    Ref<SceneObject> hitPoint;
    /// Active while the machine is in the wall.
    Ref<SceneObject> dropRockActive;
    /// Shown as it backs out.
    Ref<SceneObject> outDropRockActive;
    float speed = 0;
    float timeStayInWall = 0;
    float timeOutDropRockActive = 0;
    float timeWhenHideDestroyDrill = 0;
};

struct ChargeAttack {
    static void Describe(Type<ChargeAttack>& type);

    float speed = 0;
    /// Applied at every physics step. A charge ends by slowing down, so this must be below 1.
    float speedMultiplied = 0;
};

/// The races after the last drill is gone.
struct MadnessAttack {
    static void Describe(Type<MadnessAttack>& type);

    Ref<SceneObject> pointRight;
    Ref<SceneObject> pointLeft;
    /// Optional effects for the arrival at either end.
    Ref<SceneObject> pointShakeRight;
    Ref<SceneObject> pointShakeLeft;
    float timeOnMadnesWait = 0;
    float timeWaitHitSide = 0;
    float timeShowPointShake = 0;
    float timeShowExhaustFire = 0;
    /// To the left.
    float speed = 0;
    float speedRight = 0;
};

struct DestroyUnit {
    static void Describe(Type<DestroyUnit>& type);

    /// The pooled effect that takes the machine's place for `timeShow`.
    Template unit;
    Vec2 offsetPosition{0};
    Ref<SceneObject> pointDestroyPlace;
    float speed = 0;
    float timeWitForExplo = 0;
    float timeShow = 0;
};

}  // namespace Varnel::Game::Drill
