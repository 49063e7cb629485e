/*
 * Implements the number, vector, rotation, colour, box and curve functions. Templates in the
 * unnamed namespace hold the bodies that overloads for different types share. Normalized returns
 * an exact zero for a vector without a direction, and the rotation functions build on that: they
 * compare with kZero to catch degenerate input and then fall back to another axis or to the
 * identity.
 */
#include "engine/core/Math.h"

#include <charconv>

namespace kova {
namespace {

constexpr float kTiny = 1e-5f;

int Saturate(float whole) {
    if (std::isnan(whole)) return 0;
    // The clamp runs in double because float cannot hold 2,147,483,647: it would round up to 2^31,
    // which overflows the cast. NaN would pass through Clamp, so it is dealt with first.
    return int(Clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class Vector>
Vector NormalizedOrZero(Vector v) {
    const float length = Length(v);
    return length > kTiny ? v / length : Vector();
}

template <class Vector>
Vector Shortened(Vector v, float maxLength) {
    return LengthSquared(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

template <class Vector>
Vector Stepped(Vector from, Vector to, float maxStep) {
    const float distance = Distance(from, to);
    // The zero test matters when maxStep is negative, which moves away from the target: without it
    // equal points would divide 0 by 0.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

// Uses the exact solution of the spring, not a small-step estimate, so the result hardly depends
// on the frame rate. From 0 to 1 at rest, with smoothTime 1 and deltaTime 0.5, omega is 2 and
// decay 0.368; pull is -1, remaining -0.736, and the result 0.264 with a velocity of 0.736.
template <class T>
T Damped(T from, T to, T& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = from - to;
    const T pull = (velocity + omega * offset) * deltaTime;
    const T remaining = (offset + pull) * decay;
    velocity = (velocity - omega * pull) * decay;
    // A negative dot product means the step went past the target. It then ends exactly there with
    // no velocity, so it does not swing back.
    if (glm::dot(offset, remaining) >= 0) return to + remaining;

    velocity = T();
    return to;
}

// The cross product with a nearly parallel axis would be close to zero, so a vector that lies
// mostly along X is crossed with forward instead.
Vec3 AnyPerpendicular(Vec3 unit) { return Normalized(Cross(unit, std::abs(unit.x) < 0.9f ? kRight : kForward)); }

Vec3 TurningAxis(Vec3 from, Vec3 to) {
    const Vec3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
    // Parallel and opposite vectors have no axis of their own. For a half turn any perpendicular
    // one will do, and for a turn of 0 degrees it makes no difference.
    return axis == kZero ? AnyPerpendicular(Normalized(from)) : axis;
}

}  // namespace

int RoundToInt(float value) { return Saturate(std::nearbyint(value)); }
int FloorToInt(float value) { return Saturate(std::floor(value)); }
int CeilToInt(float value) { return Saturate(std::ceil(value)); }

// The tolerance is relative, one millionth of the larger value, so 0 and 1e-7 are not
// approximately equal. The Vec3 overload uses an absolute distance instead.
bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-30f}); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float Repeat(float value, float length) {
    // Floor makes negatives wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp catches
    // rounding errors, so the result can be length itself.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}
// PingPong(5, 3) wraps 5 into 0..6, takes its distance 2 from the middle and returns 3 - 2 = 1.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
    // From 10 to 350 this is 340, which becomes -20. Exactly opposite angles give +180.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float from, float to, float maxStep) {
    const float delta = DeltaAngle(from, to);
    // The result is not wrapped: from 350 towards 10 with a step of 15 gives 365.
    return std::abs(delta) <= maxStep ? to : from + Sign(delta) * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damped(from, to, velocity, smoothTime, deltaTime);
}

bool Approximately(Vec3 a, Vec3 b) { return LengthSquared(a - b) < kTiny * kTiny; }
Vec2 Normalized(Vec2 v) { return NormalizedOrZero(v); }
Vec3 Normalized(Vec3 v) { return NormalizedOrZero(v); }
Vec2 ClampLength(Vec2 v, float maxLength) { return Shortened(v, maxLength); }
Vec3 ClampLength(Vec3 v, float maxLength) { return Shortened(v, maxLength); }
Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return Stepped(from, to, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return Stepped(from, to, maxStep); }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (Length(from) <= kTiny || Length(to) <= kTiny) return Lerp(from, to, t);
    // Turns the unit direction first and scales it afterwards. Halfway between (2, 0, 0) and (0,
    // 0, 4) lies a vector of length 3 at 45 degrees.
    return RotateTowards(Normalized(from), to, Angle(from, to) * Clamp01(t)) * Lerp(Length(from), Length(to), t);
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
    return AngleAxis(std::min(maxDegrees, Angle(from, to)), TurningAxis(from, to)) * from;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damped(from, to, velocity, smoothTime, deltaTime);
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 direction = Normalized(onto);
    return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }
Vec3 Reflect(Vec3 v, Vec3 normal) { return v - 2 * Dot(v, normal) * normal; }

float Angle(Vec3 a, Vec3 b) {
    if (LengthSquared(a) * LengthSquared(b) < 1e-30f) return 0;
    // The lengths cancel in atan2, so neither vector needs normalising, and small angles stay
    // precise where acos would lose digits.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Quat Euler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
           glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The columns of m are the turned axes, so m[2] is where forward points and level is its
    // horizontal length. As level is never negative, pitch stays within -90..90 before wrapping.
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, level);
    // Looking straight up or down, yaw and roll are the same turn: it all counts as yaw.
    const bool isVertical = level < 1e-4f;
    const float yaw = isVertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
    const float roll = isVertical ? 0 : std::atan2(m[0].y, m[1].y);

    const auto wrap = [](float radians) {
        const float degrees = Degrees(radians);
        // A tiny negative angle left by rounding becomes 0 and not almost 360, while -30 becomes
        // 330.
        return degrees < -1e-4f ? degrees + 360 : std::max(0.f, degrees);
    };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == kZero ? Quat() : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return {};
    const Vec3 right = Normalized(Cross(Normalized(up), forward));
    // Forward runs along up, or up is zero, so there is no sideways direction to build from; the
    // direct turn from kForward is used instead.
    if (right == kZero) return RotationBetween(kForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat RotationBetween(Vec3 from, Vec3 to) { return AngleAxis(Angle(from, to), TurningAxis(from, to)); }
// The conjugate is the inverse only for a unit quaternion, so rotations must be kept normalised.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation. Flipping the sign when the dot product
    // is negative takes the short way, and keeps the sum from cancelling to zero.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // The absolute w picks the shorter of the two ways round, so the angle is within 0..180.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

std::optional<Color> Color::Parse(std::string_view hex) {
    if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) return {};
    unsigned bits = 0;
    const char* end = hex.data() + hex.size();
    // Parsing has to reach the end, which rejects text with a bad digit in it. For "#FF800080" the
    // low byte, 128, becomes alpha 0.502 and the rest is the colour.
    if (std::from_chars(hex.data() + 1, end, bits, 16).ptr != end) return {};
    return hex.size() == 7 ? Hex(bits) : Hex(bits >> 8, float(bits & 255) / 255);
}

Vec3 Bounds::ClosestPoint(Vec3 point) const { return glm::clamp(point, min(), max()); }
// Clamping leaves a point inside the box unchanged, and one on its surface too, so the border
// counts as inside.
bool Bounds::Contains(Vec3 point) const { return ClosestPoint(point) == point; }

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents() + other.extents()));
}

void Bounds::Include(Vec3 point) { *this = Between(glm::min(min(), point), glm::max(max(), point)); }

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute axes add up how far the box reaches along each world axis. A cube of size 2 turned
    // 45 degrees about Y becomes 2.83 wide in X and Z, and stays 2 high.
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return {Vec3(matrix * Vec4(center, 1)), reach * size};
}

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = fromTime == toTime ? 0 : (toValue - fromValue) / (toTime - fromTime);
    return {{{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}}};
}

Curve Curve::Smooth(float fromTime, float fromValue, float toTime, float toValue) {
    return {{{fromTime, fromValue}, {toTime, toValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Needs keys sorted by time. It finds the first key strictly later, so span below is above
    // zero, and of two keys at the same time the last one counts from that moment on.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& a = next[-1];
    const Key& b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    // A cubic Hermite curve, written as the flat-ended SmoothStep plus what the slopes add. For a
    // line from (0, 0) to (2, 4) at time 0.5, t is 0.25: 0.625 + 0.375 = 1, exactly on the line.
    return SmoothStep(a.value, b.value, t) + span * t * (1 - t) * ((1 - t) * a.outSlope - t * b.inSlope);
}

}  // namespace kova
