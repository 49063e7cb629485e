#pragma once

#include <cmath>

namespace kova {

/// Numbers that go round, such as angles, and ranges mapped onto each other.
class MathHelper {
public:
    static float Wrap(float value, float min, float max);  ///< Gives `min` but never `max`.
    static int Wrap(int value, int min, float max) { return int(Wrap(float(value), float(min), max)); }
    static float GetWrapDistance(float from, float to, float min, float max);
    /// Goes the short way. `t` is clamped only where that doesn't cross the seam.
    static float WrapLerp(float from, float to, float min, float max, float t);

    /// Beware: true when `angle` lies on the long way round from `from` to `to`, and false on the short way.
    static bool IsAngleBetween(float angle, float from, float to);
    /// How far `value` has come, along whichever way round it lies on.
    static float InverseLerpAngle(float from, float to, float value);

    /// Neither clamps.
    static float Map01(float value, float min, float max) { return (value - min) / (max - min); }
    static float Map(float value, float leftMin, float leftMax, float rightMin, float rightMax) {
        return (value - leftMin) * (rightMax - rightMin) / (leftMax - leftMin) + rightMin;
    }
};

class CustomMathf {
public:
    static constexpr float Epsilon = 0.0001f;

    static bool Approximately(float a, float b) { return std::abs(a - b) <= Epsilon; }
};

}  // namespace kova
