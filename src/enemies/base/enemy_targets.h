#pragma once

#include <vector>

#include "core/common/area.h"
#include "enemies/base/enemy_die_direct.h"

namespace Varnel::Game {

/// An enemy with senses: an area in which it notices players, and a small zone just ahead of it.
class EnemyTargets : public EnemyDieDirect {
public:
    /// Seconds for which isTimeToWaitLittle holds after a sighting.
    static constexpr float TIME_FOR_WAIT_LITTLE = 1.5f;
    /// Seconds between two looks.
    static constexpr float TIME_ON_DETECTION = 0.1f;

    /// Only the magnitude of its centre's x counts: it lies on the facing side.
    using ObstacleZone = Area;

    static void Describe(Type<EnemyTargets>& type);

    bool isGuyOnDetectionArea() const { return guyOnDetectionArea; }
    bool isTimeToWaitLittle() const { return Time::Now() <= _timeToWaitLittle; }
    /// The detected player is within the zone's width of its authored centre, whichever way the enemy faces.
    virtual bool IsGuyInFront() const;
    /// The detected player is on the facing side.
    virtual bool isGuyFron() const;
    /// Any player, even a dead one.
    virtual bool isGuyInObstacleZone() const;

    virtual void DirectToGuy() { DirectToCurrentGuy(guyOnDetectionArea); }
    /// Answers whether the facing changed.
    virtual bool TryDirectToGuy();
    virtual void DirectToCurrentGuy(Ref<SceneObject> guy);

    void OnOutline(Outline& outline) const override;

    /// Half the area's width, or its radius.
    float range = 8;
    /// Half the area's height.
    float width = 1;
    /// Not mirrored by the facing. Sight is traced to this point, so keep it clear of the ground.
    Vec2 areaCenter{0};
    bool rectArea = true;
    /// When false, shooters ignore a player behind them.
    bool twoSides = true;
    /// Ground blocks the sight.
    bool eyesExcludeGround = true;
    ObstacleZone obstacleZone{.center = {-1, 0}, .size = {1, 1}};

protected:
    using Colliders = std::vector<Ref<Collider>>;

    void OnCreate() override;
    void OnPulled() override;
    void OnAfterFrame() override;

    /// The zone's centre on the facing side, and on either side whatever the facing.
    virtual Vec2 obstaclePosition() const { return ObstaclePositionOn(direction); }
    virtual Vec2 obstaclePositionLeft() const { return ObstaclePositionOn(SideDirect::left); }
    virtual Vec2 obstaclePositionRight() const { return ObstaclePositionOn(SideDirect::right); }
    /// The nearest collider of those layers in the zone.
    Ref<Collider> OverlapObstacleZone(LayerMask mask) const;

    /// One look.
    virtual void CheckDetectionArea();
    virtual Colliders GetGuysOnDetectionArea(Vec2 center) const;
    /// The nearest living player. One hidden by ground also cancels a farther one listed before him.
    virtual Ref<SceneObject> GetGuyOnDetection(Vec2 center, const Colliders& guys) const;
    Vec2 DetectionCenter() const { return Vec2(Position()) + areaCenter; }
    /// Takes the result of a look.
    void SetDetectedGuy(Ref<SceneObject> guy);

    /// The latest look's result, so he may have died or left since.
    Ref<SceneObject> guyOnDetectionArea;

private:
    Vec2 ObstaclePositionOn(SideDirect side) const;

    float currentTimeOnDetection = 0;
    float _timeToWaitLittle = 0;
    Vec3 authoredDirection{0};
};

}  // namespace Varnel::Game
