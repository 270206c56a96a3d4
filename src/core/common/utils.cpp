/*
 * Supplies random numbers, plane and line geometry, launch velocities and checks on loaded values.
 * The only state kept here is the seeding flag: RandomRange goes through FirstSeed, so callers
 * need not seed first. The segment crossing test builds on two other helpers, first finding the
 * closest points of the endless lines and then checking that each lies on its own segment. The
 * Require functions report bad data by throwing DataError.
 */
#include "core/common/utils.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/base/random.h"
#include "platform/physics/physics.h"

namespace Varnel::Game::Utils {
namespace {

constexpr float BALLISTIC_UNITS_PER_SECOND = 30;
constexpr float BALLISTIC_MIN_SECONDS = 1;
constexpr float BALLISTIC_MAX_SECONDS = 3;

bool firstRandomSeed = false;

template <class Place>
void RequireWithinReach(Place place) {
    for (int axis = 0; axis < Place::length(); ++axis) {
        // Each axis is checked on its own, and a value of exactly LEVEL_REACH passes.
        if (std::abs(place[axis]) > LEVEL_REACH)
            throw DataError(fmt::format("{} lies beyond any level", ToText(place)));
    }
}

}  // namespace

float RandomRange(float from, float to) {
    FirstSeed();
    // For a reversed range such as 5 to 2 the sum is 5 or more, and the clamp brings it down to 2.
    return Clamp(from + std::abs(to - from) * Random::Value(), from, to);
}

// From 0 to 3, the values 0 and 3 each catch a stretch of 0.5 before rounding, 1 and 2 a stretch
// of 1.
int RandomRange(int from, int to) { return RoundToInt(RandomRange(static_cast<float>(from), static_cast<float>(to))); }

void FirstSeed() {
    if (!std::exchange(firstRandomSeed, true)) Reseed();
}

void Reseed() {
    // Drawn before seeding, while the generator still has its old state, so that two calls within
    // one clock tick can still get different seeds.
    const auto salt = static_cast<uint32_t>(100 * Random::Value());
    Random::Seed(Random::ClockTicks() + salt);
}

Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineDirectionMagnitude, Vec3 point) {
    // The direction's length enters twice: a length of 2 would move the result four times as far
    // along the line.
    return linePoint + lineDirectionMagnitude * Dot(point - linePoint, lineDirectionMagnitude);
}

bool ClosestPointsOnTwoLines(Vec3& closestPointLine1, Vec3& closestPointLine2, Vec3 linePoint1, Vec3 lineVec1,
                             Vec3 linePoint2, Vec3 lineVec2) {
    closestPointLine1 = closestPointLine2 = Vec3(0);
    const float square1 = Dot(lineVec1, lineVec1);
    const float square2 = Dot(lineVec2, lineVec2);
    const float mixed = Dot(lineVec1, lineVec2);
    const float determinant = square1 * square2 - mixed * mixed;
    // The determinant is also zero when a direction has no length. Returning here avoids dividing
    // by it.
    if (determinant == 0) return false;

    const float gapAlong1 = Dot(lineVec1, linePoint1 - linePoint2);
    const float gapAlong2 = Dot(lineVec2, linePoint1 - linePoint2);
    // For a line through (0, 0) along (1, 0) and one through (2, 3) along (0, 1), the gaps are -2
    // and -3, and both results are (2, 0).
    closestPointLine1 = linePoint1 + lineVec1 * ((mixed * gapAlong2 - gapAlong1 * square2) / determinant);
    closestPointLine2 = linePoint2 + lineVec2 * ((square1 * gapAlong2 - gapAlong1 * mixed) / determinant);
    return true;
}

int PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
    const Vec3 segment = linePoint2 - linePoint1;
    const Vec3 toPoint = point - linePoint1;
    if (Dot(toPoint, segment) <= 0) return BEFORE_SEGMENT;
    return Length(toPoint) <= Length(segment) ? ON_SEGMENT : BEYOND_SEGMENT;
}

void RequireInLevel(Vec2 place) { RequireWithinReach(place); }
void RequireInLevel(Vec3 place) { RequireWithinReach(place); }

void RequireCount(int count) {
    if (count < 0) throw DataError(fmt::format("{} is not a whole number of zero or more", count));
}

bool IsPointInRectangle(Vec2 boxStart, Vec2 boxEnd, Vec2 point) {
    const Vec2 min = glm::min(boxStart, boxEnd);
    const Vec2 max = glm::max(boxStart, boxEnd);
    return min.x <= point.x && point.x <= max.x && min.y <= point.y && point.y <= max.y;
}

bool IsPointInRectangle(Vec3 point, Vec3 rectA, Vec3 rectB, Vec3 /*rectC*/, Vec3 rectD) {
    // Corner A gives the left and top, B the right and D the bottom, so C has nothing to add.
    return rectA.x <= point.x && point.x <= rectB.x && rectD.y <= point.y && point.y <= rectA.y;
}

bool AreLineSegmentsCrossing(Vec3 pointA1, Vec3 pointA2, Vec3 pointB1, Vec3 pointB2) {
    Vec2 crossing;
    return AreLineSegmentsCrossing(crossing, pointA1, pointA2, pointB1, pointB2);
}

bool AreLineSegmentsCrossing(Vec2& result, Vec3 pointA1, Vec3 pointA2, Vec3 pointB1, Vec3 pointB2) {
    Vec3 onA, onB;
    // The order matters, as onA and onB mean something only after the first call succeeds. The
    // distance between them is not tested, so segments at different depths can cross. A crossing
    // at a segment's first point does not count.
    const bool areCrossing = ClosestPointsOnTwoLines(onA, onB, pointA1, Normalized(pointA2 - pointA1), pointB1,
                                                     Normalized(pointB2 - pointB1)) &&
                             PointOnWhichSideOfLineSegment(pointA1, pointA2, onA) == ON_SEGMENT &&
                             PointOnWhichSideOfLineSegment(pointB1, pointB2, onB) == ON_SEGMENT;
    result = areCrossing ? Vec2(onA + onB) * 0.5f : Vec2(std::numeric_limits<float>::quiet_NaN());
    return areCrossing;
}

bool IsPointOnLine(Vec2 point, Vec2 a, Vec2 b, float errorDistance) {
    const Vec2 along = b - a;
    const float cross = (point.y - a.y) * along.x - (point.x - a.x) * along.y;
    // The cross product is the distance times the length of a to b, so scaling the tolerance
    // avoids a division. If a equals b the answer is false.
    return std::abs(cross) < errorDistance * Length(along);
}

float BallisticAngle(Vec2 origin, Vec2 target) {
    const Vec2 gap = target - origin;
    return Sign(gap.y) * Angle(gap, Vec2(gap.x, 0));
}

Vec2 BallisticVel(Vec2 origin, Vec2 target, float gravityScale) {
    const Vec2 gap = target - origin;
    const float seconds =
        Clamp(std::ceil(gap.x / BALLISTIC_UNITS_PER_SECOND), BALLISTIC_MIN_SECONDS, BALLISTIC_MAX_SECONDS);
    // The second term makes up for the fall during the flight. A gap of (45, 4) takes 2 seconds;
    // with gravity 9.8 and scale 1 the velocity is (22.5, 2 + 9.8).
    return {gap.x / seconds, gap.y / seconds + seconds * 0.5f * Length(Physics::Gravity()) * gravityScale};
}

// Keeps the low byte of each character: code 300 becomes 44.
std::vector<uint8_t> GetBytesArray(std::u16string_view val) { return {val.begin(), val.end()}; }

std::u16string GetStringFromBytes(std::span<const uint8_t> val) { return {val.begin(), val.end()}; }

}  // namespace Varnel::Game::Utils
