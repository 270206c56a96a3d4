/*
 * Supplies the vector, rotation, easing and noise arithmetic, with angles in degrees at the public
 * functions and radians inside. Degenerate input mostly has a defined answer instead of a NaN: a
 * vector too short to have a direction normalizes to zero, and a zero axis gives no rotation. The
 * rotation functions build on this, as FromToRotation and Euler both go through AngleAxis, which
 * relies on Normalized.
 */
#include "platform/base/maths.h"

#include <algorithm>
#include <cstdint>

namespace Varnel {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

template <class V>
V NormalizedOrZero(V v) {
    const float length = Length(v);
    return length > SHORTEST_DIRECTION ? v / length : V(0);
}

// Lands exactly on `to` once it is within reach. The test for zero distance matters when maxStep
// is negative, where the division would otherwise be by zero.
template <class V>
V StepTowards(V from, V to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

/// The slope of the noise at a lattice point, applied to an offset from that point.
float LatticeSlope(int x, int y, Vec2 offset) {
    // Unsigned arithmetic wraps by definition, so negative lattice points hash as well as positive
    // ones.
    uint32_t hash = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    // The top byte picks one of 256 directions: 64 gives a quarter turn.
    const float angle = static_cast<float>(hash >> 24) / 256 * 2 * PI;
    return Dot(Vec2(std::cos(angle), std::sin(angle)), offset);
}

}  // namespace

Affine Affine::Of(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turned = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation means that a point is scaled first, then turned, then
    // moved.
    return {{turned[0] * scale.x, turned[1] * scale.y, turned[2] * scale.z}, position};
}

Affine Affine::Inverse() const {
    // Axes flattened by a zero scale have no inverse; the zero matrix then sends every point to
    // the origin. Otherwise, a scale of 2 with origin 4 inverts to 0.5 with origin -2, which takes
    // 6 back to 1.
    const glm::mat3 inverse = glm::determinant(axes) == 0 ? glm::mat3(0) : glm::inverse(axes);
    return {inverse, -(inverse * origin)};
}

int RoundToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamped as a double, because a float cannot hold the largest int exactly and the cast would
    // overflow. In the default rounding mode halves go to the even neighbour: 2.5 gives 2, and 3.5
    // gives 4.
    return static_cast<int>(Clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 at 1000. Near zero it all but
    // vanishes, so 0 and 1e-10 count as different.
    return std::abs(b - a) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
    // Rounding down rather than towards zero keeps negative values in range: -1 with length 3
    // gives 2. The clamp catches rounding errors at the ends.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

// Folds a repeat of twice the length: 5 with length 3 stays 5 within 6, and comes back as 1.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float PerlinNoise(float x, float y) {
    const Vec2 corner(std::floor(x), std::floor(y));
    const Vec2 inside = Vec2(x, y) - corner;
    // This curve is flat at 0 and 1, so neighbouring cells join without a crease.
    const Vec2 fade = inside * inside * inside * (inside * (inside * 6.0f - 15.0f) + 10.0f);
    const auto slope = [&](int dx, int dy) {
        return LatticeSlope(RoundToInt(corner.x + dx), RoundToInt(corner.y + dy), inside - Vec2(dx, dy));
    };
    const float noise = Lerp(Lerp(slope(0, 0), slope(1, 0), fade.x), Lerp(slope(0, 1), slope(1, 1), fade.x), fade.y);
    // Unit slopes give noise of at most about 0.7071 either way, so this factor brings the result
    // to between 0 and 1. At whole coordinates it is 0.5.
    return 0.5f + noise * 0.7071f;
}

Vec2 Normalized(Vec2 v) { return NormalizedOrZero(v); }
Vec3 Normalized(Vec3 v) { return NormalizedOrZero(v); }

float Angle(Vec2 a, Vec2 b) { return Angle(Vec3(a, 0), Vec3(b, 0)); }

float Angle(Vec3 a, Vec3 b) {
    const float lengths = Length(a) * Length(b);
    // Rounding can push the cosine just past 1, where acos gives NaN. A zero vector has an angle
    // of 0 to anything.
    return lengths > 0 ? std::acos(Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * DEGREES_PER_RADIAN : 0;
}

float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so `to` is flipped when the two point
    // apart, which takes the shorter way round.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return StepTowards(from, to, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return StepTowards(from, to, maxStep); }

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Runs the plane version along x, so that both share one spring.
    Vec2 planeVelocity(velocity, 0);
    const Vec2 result = SmoothDamp(Vec2(from, 0), Vec2(to, 0), planeVelocity, smoothTime, maxSpeed, deltaTime);
    velocity = planeVelocity.x;
    return result.x;
}

Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (deltaTime <= 0) return from;
    // Keeps the stiffness finite when no smoothing is asked for.
    smoothTime = std::max(smoothTime, 1e-4f);
    // The speed limit works by pulling the goal closer: from 0 to 100 with a speed of 10 and a
    // time of 0.5, the spring aims at 5.
    const Vec2 goal = MoveTowards(from, to, maxSpeed * smoothTime);

    // The exact motion of the spring: offset(t) = (offset + slope * t) * exp(-stiffness * t).
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec2 offset = from - goal;
    const Vec2 slope = velocity + stiffness * offset;
    const Vec2 result = goal + (offset + slope * deltaTime) * decay;

    // Tested against the real target, not the nearer goal. A result beyond it is put on the
    // target, at rest.
    const bool overshoots = Dot(to - from, result - to) > 0;
    // The derivative of the motion above, with the starting offset folded into `slope`.
    velocity = overshoots ? Vec2(0) : (velocity - stiffness * slope * deltaTime) * decay;
    return overshoots ? to : result;
}

Quat RotationZ(float degrees) { return AngleAxis(degrees, {0, 0, 1}); }

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? NO_ROTATION : glm::angleAxis(degrees * RADIANS_PER_DEGREE, axis);
}

Quat Euler(Vec3 degrees) {
    // The rightmost turn applies first: z, then x, then y. EulerAngles depends on this order.
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * RotationZ(degrees.z);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sineX = Clamp(-m[2].y, -1.0f, 1.0f);
    // With x within about a quarter of a degree of straight up or down, y and z turn about the
    // same line. The whole turn is then given to y, and z is 0.
    const bool isGimbalLocked = std::abs(sineX) > 0.99999f;
    const float y = isGimbalLocked ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
    const float z = isGimbalLocked ? 0 : std::atan2(m[0].y, m[1].y);
    // Brings angles into 0 up to but not including 360: -30 becomes 330.
    const auto degrees = [](float radians) { return std::fmod(radians * DEGREES_PER_RADIAN + 360, 360.0f); };
    return {degrees(std::asin(sineX)), degrees(y), degrees(z)};
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Parallel and opposite vectors have no cross product to turn about. Any axis at right angles
    // to `from` serves for the half turn between opposites, and between parallels the angle is
    // about 0.
    if (axis == Vec3(0)) axis = from.z == 0 ? Vec3(0, 0, 1) : glm::cross(from, Vec3(1, 0, 0));
    return AngleAxis(Angle(from, to), axis);
}

}  // namespace Varnel
