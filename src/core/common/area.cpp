/*
 * Turns an origin-relative box into world corners and hands them to the point test, the physics
 * queries or the outline.
 */
#include "core/common/area.h"

#include "core/common/utils.h"
#include "platform/render/outline.h"

namespace Varnel::Game {

void Area::Describe(Type<Area>& type) { type.Setting("center", &Area::center).Setting("size", &Area::size); }

bool Area::Contains(Vec2 origin, Vec2 point) const {
    // With origin (10, 0), center (0, 1) and size (4, 2) the box runs from (8, 0) to (12, 2).
    return Utils::IsPointInRectangle(Min(origin), Max(origin), point);
}

Ref<Collider> Area::Overlap(Vec2 origin, LayerMask mask) const {
    return Physics::OverlapArea(Min(origin), Max(origin), mask);
}

std::vector<Ref<Collider>> Area::OverlapAll(Vec2 origin, LayerMask mask) const {
    return Physics::OverlapAreaAll(Min(origin), Max(origin), mask);
}

void Area::Draw(Outline& outline, Vec2 origin, Color color) const { outline.Box(origin + center, size, color); }

}  // namespace Varnel::Game
