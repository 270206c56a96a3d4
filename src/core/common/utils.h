#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace Varnel::Game::Utils {

// Random numbers

/// Both ends are possible. A reversed range always gives `to`.
float RandomRange(float from, float to);
/// Both ends are possible, each half as likely as a value between them.
int RandomRange(int from, int to);
/// Seeds the generator from the clock, once a run.
void FirstSeed();
/// Seeds it from the clock again.
void Reseed();

// Geometry

/// The true projection needs a direction of length 1.
Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineDirectionMagnitude, Vec3 point);
/// False, with both points zero, for parallel lines.
bool ClosestPointsOnTwoLines(Vec3& closestPointLine1, Vec3& closestPointLine2, Vec3 linePoint1, Vec3 lineVec1,
                             Vec3 linePoint2, Vec3 lineVec2);

inline constexpr int ON_SEGMENT = 0, BEFORE_SEGMENT = 1, BEYOND_SEGMENT = 2;
/// For a point on the segment's line. The start counts as before the segment, the end as on it.
int PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);

/// The corners may come in any order. Borders are included.
bool IsPointInRectangle(Vec2 boxStart, Vec2 boxEnd, Vec2 point);
/// For an axis-aligned rectangle whose corners run clockwise from the top left.
bool IsPointInRectangle(Vec3 point, Vec3 rectA, Vec3 rectB, Vec3 rectC, Vec3 rectD);
bool AreLineSegmentsCrossing(Vec3 pointA1, Vec3 pointA2, Vec3 pointB1, Vec3 pointB2);
/// `result` is the crossing, or NaN.
bool AreLineSegmentsCrossing(Vec2& result, Vec3 pointA1, Vec3 pointA2, Vec3 pointB1, Vec3 pointB2);
/// Tests against the endless line through `a` and `b`.
bool IsPointOnLine(Vec2 point, Vec2 a, Vec2 b, float errorDistance);

/// Degrees above the horizontal, to either side.
float BallisticAngle(Vec2 origin, Vec2 target);
/// The launch velocity that reaches `target` in one to three whole seconds; always in one toward the left.
Vec2 BallisticVel(Vec2 origin, Vec2 target, float gravityScale);

/// Farther from the origin on any axis, in units, than anything in a level ever stands.
inline constexpr float LEVEL_REACH = 100000;
/// Raises a DataError for a place beyond LEVEL_REACH, which can only be a damaged record.
void RequireInLevel(Vec2 place);
void RequireInLevel(Vec3 place);
/// Raises a DataError for a count below zero, of grenades or of kills, which can only be a damaged record.
void RequireCount(int count);

// Objects and text

/// The direct children, or their components of type T where they have one.
template <class T = SceneObject>
std::vector<Ref<T>> ToList(const SceneObject& units) {
    std::vector<Ref<T>> list;
    for (const Ref<SceneObject>& child : units.Children()) {
        if (const Ref<T> found = child->Get<T>()) list.push_back(found);
    }
    return list;
}

/// One byte per character: only codes up to 255 survive.
std::vector<uint8_t> GetBytesArray(std::u16string_view val);
std::u16string GetStringFromBytes(std::span<const uint8_t> val);

}  // namespace Varnel::Game::Utils
