/*
 * Produces repeatable random numbers and points from one 64-bit state. Every draw goes through
 * NextBits, which advances that state, so adding, dropping or reordering calls changes all later
 * results.
 */
#include "engine/core/Random.h"

#include "engine/core/AppState.h"

namespace kova {

// SplitMix64. The standard library's distributions differ between its makers, and runs must repeat everywhere.
std::uint64_t RandomStream::NextBits() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// The top 24 bits give 0..16777215, which a float holds exactly; dividing by 16777215 makes 1
// reachable.
float RandomStream::Value() { return float(NextBits() >> 40) / float((1 << 24) - 1); }
float RandomStream::Range(float min, float max) { return std::lerp(min, max, Value()); }

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because max - min can overflow an int.
    return int(min + std::int64_t(NextBits() % std::uint64_t(std::int64_t(max) - min)));
}

Vec2 RandomStream::InCircle() {
    const float angle = Range(0.f, 2 * kPi);
    // The root spreads points evenly by area: 0.25 gives radius 0.5.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::OnSphere() {
    const float y = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * kPi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Vec3 RandomStream::InSphere() {
    const Vec3 direction = OnSphere();
    return direction * std::cbrt(Value());
}

RandomStream& Random::stream() {
    static AppState<RandomStream> stream;
    return *stream;
}

}  // namespace kova
