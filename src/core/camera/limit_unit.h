#pragma once

#include <optional>
#include <vector>

#include "core/common/area.h"

namespace Varnel::Game {

/// While the camera is in the box it aims `displacement` beside the players.
struct DisplacementZone {
    bool IsInside(Vec2 point) const { return Area{.size = size}.Contains(position, point); }

    Vec2 position{0};
    Vec2 size{0};
    Vec2 displacement{0};
};

/// A region for the camera's centre, drawn by children named "1", "2" and so on. Three or more, clockwise, make a
/// polygon whose walls hold a small body, the lock; two make a line on which the lock slides. The camera moves only
/// as far as the lock does.
class LimitUnit : public Component {
public:
    static void Describe(Type<LimitUnit>& type);

    /// Moves the lock and answers how far it went. A polygon's lock is moved by the simulation, so its answer is the
    /// way made since the previous call. Without a lock the move passes unchanged.
    Vec2 Clamp(Vec2 move);
    void OnResetUnitLock();

    /// False with fewer than two points. The lock's position may only be used when true.
    bool HasLock() const { return camLockZoneTm; }
    Vec2 positinCameraLockZone() const { return camLockZoneTm->Position(); }
    void SetPositinCameraLockZone(Vec2 position) { camLockZoneTm->SetPosition2D(position); }

    /// In the world.
    std::vector<Vec2> points() const;
    Vec2 centerUnit() const { return Bounds().Center(); }
    Vec2 sizeUnit() const { return Bounds().Size(); }
    std::optional<DisplacementZone> displacementZone() const;

    void OnOutline(Outline& outline) const override;

    Vec2 displacementCamera{0};
    /// Where the lock starts, from point "1".
    Vec2 clampObiectFirstPosition{1, -1};
    PhysicsMaterial boxMaterial;

private:
    void OnCreate() override;

    std::vector<Ref<SceneObject>> Corners() const;
    Rect Bounds() const;
    void BuildPolygon(const std::vector<Ref<SceneObject>>& corners);
    void BuildWall(Vec2 from, Vec2 to);
    void CreateLock(std::string name);
    /// Puts the lock on the line's point nearest to `next`, and answers that point.
    Vec2 ClamOnLine(Vec2 next);

    Ref<SceneObject> camLockZoneTm;
    /// None unless this is a polygon.
    Ref<RigidBody> camLockZone;
    /// Empty unless this is a line.
    std::vector<Vec2> lineZonePoints;
    Vec2 lastMoveOffset{0};
};

}  // namespace Varnel::Game
