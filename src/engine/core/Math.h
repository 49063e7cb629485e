// X is right, Y up and Z forward. Angles are degrees; a positive yaw turns +Z towards +X.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

namespace kova {

using Vec2 = glm::vec2;  ///< Vectors start as zero, rotations and matrices as the identity.
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline const Vec3 kZero{0, 0, 0};
inline const Vec3 kOne{1, 1, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kLeft{-1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kDown{0, -1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kBack{0, 0, -1};
inline const Quat kIdentity{1, 0, 0, 0};

// Numbers

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

/// Unlike std::clamp this accepts min > max, and then tests the minimum first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }  ///< Zero counts as positive.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
int RoundToInt(float value);  ///< Halves go to the even neighbour. All three saturate, and give 0 for NaN.
int FloorToInt(float value);
int CeilToInt(float value);
bool Approximately(float a, float b);
float MoveTowards(float from, float to, float maxStep);
float SmoothStep(float from, float to, float t);
float Repeat(float value, float length);    ///< Wraps into 0..length.
float PingPong(float value, float length);  ///< Runs from 0 to length and back.
float DeltaAngle(float from, float to);     ///< The short way round, in -180..180.
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float from, float to, float maxStep);
/// A critically damped spring that needs about `smoothTime` to arrive. The caller keeps `velocity` between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);

// Vectors

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float LengthSquared(Vec2 v) { return Dot(v, v); }
inline float LengthSquared(Vec3 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 Flat(Vec3 v) { return WithY(v, 0); }
bool Approximately(Vec3 a, Vec3 b);  ///< Closer than 0.00001.
Vec2 Normalized(Vec2 v);             ///< Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Vec3 Slerp(Vec3 from, Vec3 to, float t);  ///< Blends the direction by angle and the length linearly.
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees);  ///< Keeps the length of `from`.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 Reflect(Vec3 v, Vec3 normal);  ///< Uses `normal` as it is, without normalising it.
float Angle(Vec3 a, Vec3 b);        ///< 0..180; 0 when either is zero.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// Rotations

Quat Euler(Vec3 degrees);  ///< Applied Z, then X, then Y.
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
Vec3 EulerAngles(Quat rotation);  ///< Each in 0..360.
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);  ///< The identity when `forward` is zero.
Quat RotationBetween(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
Quat Lerp(Quat from, Quat to, float t);  ///< Normalised-linear, the short way.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);
Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// In content: "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static std::optional<Color> Parse(std::string_view hex);
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) { return from + (to - from) * Clamp01(t); }

/// A rectangle by its lower left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) / 2.f, max - min}; }

    Vec3 extents() const { return size / 2.f; }
    Vec3 min() const { return center - extents(); }
    Vec3 max() const { return center + extents(); }
    Vec3 ClosestPoint(Vec3 point) const;
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    void Include(Vec3 point);
    Bounds Transformed(const Mat4& matrix) const;  ///< The smallest axis-aligned box around the moved one.
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A designer's function of one number: cubic between its keys, constant beyond them, 0 without any.
/// In content: `linear`, `smooth`, or [[time, value], ...] with slopes worked out where none are given.
struct Curve {
    struct Key {
        float time = 0, value = 0, inSlope = 0, outSlope = 0;
    };

    static Curve Linear(float fromTime = 0, float fromValue = 0, float toTime = 1, float toValue = 1);
    static Curve Smooth(float fromTime = 0, float fromValue = 0, float toTime = 1, float toValue = 1);

    float Evaluate(float time) const;

    std::vector<Key> keys;
};

}  // namespace kova
