/*
 * Confines the camera to a shape given by numbered child objects: two make a line, three or more a
 * closed ring of walls. A separate lock object stands for the camera inside the shape. Clamp moves
 * that lock by the wanted amount and returns how far it got. On a line this is computed at once;
 * in a polygon the physics engine moves the lock against the walls. Without a lock, moves pass
 * through unchanged.
 */
#include "core/camera/limit_unit.h"

#include <glm/common.hpp>

#include "core/common/layers.h"
#include "core/common/utils.h"
#include "core/units/unit_base.h"
#include "platform/render/outline.h"

namespace Varnel::Game {
namespace {

// Together these stop the lock's centre half a unit inside an edge.
constexpr float LOCK_RADIUS = 0.25f;
constexpr float WALL_THICKNESS = 1.5f;
constexpr float WALL_OFFSET = 0.5f;
constexpr float SMALLEST_DISPLACEMENT = 0.01f;
constexpr size_t LINE_POINTS = 2;

/// From an edge to the middle of its wall: outward when the points run clockwise.
Vec2 WallOffset(Vec2 edge) { return Normalized(Vec2(-edge.y, edge.x)) * WALL_OFFSET; }

}  // namespace

void LimitUnit::Describe(Type<LimitUnit>& type) {
    type.Setting("displacementCamera", &LimitUnit::displacementCamera)
        .Setting("clampObiectFirstPosition", &LimitUnit::clampObiectFirstPosition)
        .Setting("boxMaterial", &LimitUnit::boxMaterial);
}

// The shape

std::vector<Ref<SceneObject>> LimitUnit::Corners() const {
    std::vector<Ref<SceneObject>> corners;
    // The order follows the numbers in the names, which makes it the order of the edges. A missing
    // number is skipped, but numbers above the child count are not looked up.
    for (int number = 1; number <= Object().ChildCount(); ++number) {
        if (const auto corner = Find(ToText(number))) corners.push_back(corner);
    }
    return corners;
}

std::vector<Vec2> LimitUnit::points() const {
    std::vector<Vec2> positions;
    for (const auto& corner : Corners()) positions.emplace_back(corner->Position());
    return positions;
}

// The corners (0, 0), (10, 0) and (10, 5) give a rectangle at (0, 0) of 10 by 5. Without corners
// it is empty.
Rect LimitUnit::Bounds() const {
    const std::vector<Vec2> all = points();
    if (all.empty()) return {};
    Vec2 least = all.front();
    Vec2 most = all.front();
    for (const Vec2& point : all) {
        least = glm::min(least, point);
        most = glm::max(most, point);
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

std::optional<DisplacementZone> LimitUnit::displacementZone() const {
    // The sign does not matter for the test, and one axis is enough: (0, -2) makes a zone.
    const Vec2 extent = glm::abs(displacementCamera);
    if (extent.x <= SMALLEST_DISPLACEMENT && extent.y <= SMALLEST_DISPLACEMENT) return std::nullopt;
    return DisplacementZone{centerUnit(), sizeUnit(), displacementCamera};
}

// Building

void LimitUnit::OnCreate() {
    const std::vector<Ref<SceneObject>> corners = Corners();
    if (corners.size() < LINE_POINTS) return;
    if (corners.size() == LINE_POINTS) {
        lineZonePoints = points();
        CreateLock("camera [line limit] move");
    } else {
        BuildPolygon(corners);
    }
    OnResetUnitLock();
    // Taken after the lock has been placed, so that its placing is not reported as the first move.
    lastMoveOffset = positinCameraLockZone();
}

void LimitUnit::BuildPolygon(const std::vector<Ref<SceneObject>>& corners) {
    Object().SetLayer(LayersManager::LAYER_INDEX_CAM_ZONE);
    for (size_t index = 0; index < corners.size(); ++index) {
        // The remainder joins the last corner to the first. Local positions are used because
        // collider offsets are relative to this object.
        BuildWall(corners[index]->LocalPosition(), corners[(index + 1) % corners.size()]->LocalPosition());
    }

    CreateLock("camera [zone limit] move");
    camLockZone = &camLockZoneTm->Add<RigidBody>();
    // No gravity and no turning: the lock is driven by the velocity that Clamp sets and stopped by
    // the walls.
    camLockZone->SetGravityScale(0);
    camLockZone->SetFixedRotation(true);
    CircleCollider& circle = camLockZoneTm->Add<CircleCollider>();
    circle.SetRadius(LOCK_RADIUS);
    circle.SetMaterial(boxMaterial);
}

// Builds an upright box along an edge. From (0, 0) to (0, 10) the width 0 becomes 1.5 and the
// centre lies at (-0.5, 5), so the inner face is at x = 0.25. The lock's radius of 0.25 then stops
// its centre at x = 0.5.
void LimitUnit::BuildWall(Vec2 from, Vec2 to) {
    Vec2 size = glm::abs(to - from);
    if (size.x < WALL_THICKNESS) {
        size.x = WALL_THICKNESS;
    } else {
        size.y = std::max(size.y, WALL_THICKNESS);
    }
    BoxCollider& wall = Object().Add<BoxCollider>();
    wall.SetOffset((from + to) / 2.0f + WallOffset(to - from));
    wall.SetSize(size);
    wall.SetMaterial(boxMaterial);
}

// Both kinds of limit get this object, but only a polygon adds a body to it, and Clamp tells them
// apart by that.
void LimitUnit::CreateLock(std::string name) {
    camLockZoneTm = &Scene::Create(std::move(name), &Object());
    camLockZoneTm->SetLayer(LayersManager::LAYER_INDEX_CAM_ZONE);
}

// Moving the lock

void LimitUnit::OnResetUnitLock() {
    if (!HasLock()) return;
    // Starts at the first corner plus the set offset, which for a polygon has to lead inside the
    // walls.
    camLockZoneTm->SetLocalPosition(Corners().front()->LocalPosition() + Vec3(clampObiectFirstPosition, 0));
    if (!lineZonePoints.empty()) ClamOnLine(positinCameraLockZone());
}

Vec2 LimitUnit::Clamp(Vec2 move) {
    if (!HasLock()) return move;
    const Vec2 lock = positinCameraLockZone();
    if (!camLockZone) return ClamOnLine(lock + move) - lock;
    camLockZone->SetVelocity(UnitBase::ConvertTransformToVelosity(move));
    // The velocity just set acts in a later physics step, so the result is what the lock has moved
    // since the previous call: 0.2 if it went from 4.8 to 5, and 0 if a wall held it.
    return lock - std::exchange(lastMoveOffset, lock);
}

// Projects the point onto the line and then cuts it to the segment. Between (0, 0) and (10, 0),
// the point (12, 3) becomes (12, 0) and then (10, 0).
Vec2 LimitUnit::ClamOnLine(Vec2 next) {
    const Vec2 start = lineZonePoints.front();
    const Vec2 end = lineZonePoints.back();
    const Vec2 projected = Utils::ProjectPointOnLine({start, 0}, {Normalized(end - start), 0}, {next, 0});
    // The ends may be given in either order, so the bounds are sorted on each axis.
    const Vec2 clamped = glm::clamp(projected, glm::min(start, end), glm::max(start, end));
    SetPositinCameraLockZone(clamped);
    return clamped;
}

void LimitUnit::OnOutline(Outline& outline) const {
    const std::vector<Vec2> all = points();
    for (size_t index = 0; index < all.size(); ++index) {
        const Vec2 from = all[index];
        const Vec2 to = all[(index + 1) % all.size()];
        const Vec2 middle = (from + to) / 2.0f;
        outline.Line(from, to, Colors::GREEN);
        // The short tick shows on which side the wall lies. It has to point outward; if it points
        // inward, the corners are numbered the wrong way round.
        outline.Line(middle, middle + WallOffset(to - from), Colors::GREEN);
    }
}

VARNEL_REGISTER(LimitUnit);

}  // namespace Varnel::Game
