/*
 * Handles values on a ring, where two points can be joined in two ways. The distance and lerp
 * methods expect both values to lie within the range already, and take the way across the seam
 * once the direct one is longer than half of it.
 */
#include "game/framework/helpers/MathHelper.h"

#include "engine/core/Math.h"

namespace kova {

namespace {

float AngularDistance(float a, float b) { return std::abs(DeltaAngle(a, b)); }

}  // namespace

float MathHelper::Wrap(float value, float min, float max) {
    const float range = std::abs(max - min);
    // Rounding down makes values below `min` wrap too: -30 in 0 to 360 has a floor of -1 and gives
    // 330.
    return value - range * std::floor((value - min) / range);
}

float MathHelper::GetWrapDistance(float from, float to, float min, float max) {
    const float range = max - min;
    const float direct = std::abs(from - to);
    return direct > range / 2 ? range - direct : direct;
}

float MathHelper::WrapLerp(float from, float to, float min, float max, float t) {
    if (std::abs(from - to) <= (max - min) / 2) return Lerp(from, to, t);
    // Steps away from `to`, over the seam: from 350 to 10 the sign is +1 and the distance 20, so
    // half way is 360, which wraps to 0.
    return Wrap(from + Sign(from - to) * GetWrapDistance(from, to, min, max) * t, min, max);
}

bool MathHelper::IsAngleBetween(float angle, float from, float to) {
    const float span = AngularDistance(from, to);
    return AngularDistance(angle, from) > span || AngularDistance(angle, to) > span;
}

float MathHelper::InverseLerpAngle(float from, float to, float value) {
    if (from == to) return 0;

    float span = AngularDistance(from, to);
    float covered = AngularDistance(value, from);
    if (IsAngleBetween(value, from, to)) {
        const float left = AngularDistance(value, to);
        span = 360 - span;
        // `AngularDistance` measures the short way, so past the middle the progress is counted
        // back from the end. From 0 to 90 the long way is 270; a value of 120 has 30 left, so it
        // has covered 240, about 0.89.
        if (covered > left) covered = span - left;
    }
    return Clamp01(covered / span);
}

}  // namespace kova
