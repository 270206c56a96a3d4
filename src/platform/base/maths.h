#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Varnel {

/// x points right, y up and z away from the viewer. A Vec3 converts to a Vec2 by dropping z.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr float PI = 3.14159265f;
inline constexpr float RADIANS_PER_DEGREE = PI / 180;
inline constexpr float DEGREES_PER_RADIAN = 180 / PI;
inline constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

inline const Vec2 LEFT{-1, 0};
inline const Vec2 RIGHT{1, 0};
inline const Vec2 UP{0, 1};
inline const Vec2 DOWN{0, -1};
inline const Quat NO_ROTATION{1, 0, 0, 0};

/// A sum that stops at the limits of an int rather than wrap around.
constexpr int SaturatingAdd(int value, int amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(int64_t{value} + amount, Limits::min(), Limits::max()));
}

/// A tally that is kept for good, such as coins or wins. Adding to it saturates, so that no amount of play can make it
/// wrap. As text it reads a number beyond an int as the largest, and refuses a negative one, which the game never
/// writes: a count below zero, which only a payment beyond the total makes, is written as 0, so that it loads again.
struct Count {
    // Not explicit: a count stands wherever an int does.
    constexpr Count(int count = 0) : value(count) {}
    constexpr operator int() const { return value; }
    constexpr Count& operator+=(int amount) {
        value = SaturatingAdd(value, amount);
        return *this;
    }

    int value;
};

/// Channels run from 0 to 1. Written as "r g b", "r g b a", "#rrggbb" or "#rrggbbaa".
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
    Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

namespace Colors {
inline constexpr Color WHITE{1, 1, 1}, BLACK{0, 0, 0}, CLEAR{0, 0, 0, 0}, GREY{0.5f, 0.5f, 0.5f};
inline constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};
inline constexpr Color YELLOW{1, 1, 0}, CYAN{0, 1, 1}, MAGENTA{1, 0, 1};
}  // namespace Colors

/// An axis-aligned rectangle, from the corner with the least x and y.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Around(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }
    bool operator==(const Rect&) const = default;
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& r) const {
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
};

/// A map from one space to another: scale and rotation, then translation.
struct Affine {
    glm::mat3 axes{1};
    Vec3 origin{0};

    static Affine Of(Vec3 position, Quat rotation, Vec3 scale);
    Vec3 Apply(Vec3 point) const { return axes * point + origin; }
    Vec2 Apply(Vec2 point) const { return Apply(Vec3(point, 0)); }
    Affine operator*(const Affine& inner) const { return {axes * inner.axes, Apply(inner.origin)}; }
    /// A map that flattens space has no inverse; it answers one that sends everything to zero.
    Affine Inverse() const;
};

/// Unlike std::clamp this accepts a reversed range: below `min` gives `min`, else above `max` gives `max`.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
/// 1 for zero.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }
/// A tie goes to the even neighbour; NaN gives 0, and values beyond the int range its nearer end.
int RoundToInt(float value);
bool Approximately(float a, float b);
/// `value` wrapped into [0, length].
float Repeat(float value, float length);
float PingPong(float value, float length);
/// Smooth noise from about 0 to 1.
float PerlinNoise(float x, float y);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline float Distance(Vec3 a, Vec3 b) { return Length(b - a); }
inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// The unsigned angle in degrees, 0 to 180; 0 when either vector is zero.
float Angle(Vec2 a, Vec2 b);
float Angle(Vec3 a, Vec3 b);

/// `t` is clamped to [0, 1].
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// One step of a critically damped spring. The caller keeps `velocity` between steps.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// Counter-clockwise in the picture. `rotation * vector` applies a rotation.
Quat RotationZ(float degrees);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
/// The shortest turn; opposite directions in the picture's plane turn about z.
Quat FromToRotation(Vec3 from, Vec3 to);

}  // namespace Varnel
