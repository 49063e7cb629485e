#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace kova {

/// A repeatable sequence of random numbers. Effects that run only when drawn keep one of their own, so that they
/// never disturb the game's.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t NextBits();
    float Value();                      ///< 0..1, both included.
    float Range(float min, float max);  ///< Both included.
    int Range(int min, int max);        ///< Without `max`; `min` when the range is empty.
    Vec2 InCircle();                    ///< Radius 1, as for the spheres.
    Vec3 InSphere();
    Vec3 OnSphere();

private:
    std::uint64_t state_;
};

/// The game's random numbers, seeded at boot.
class Random {
public:
    static RandomStream& stream();

    static float Value() { return stream().Value(); }
    static float Range(float min, float max) { return stream().Range(min, max); }
    static int Range(int min, int max) { return stream().Range(min, max); }
    static Vec2 InCircle() { return stream().InCircle(); }
    static Vec3 InSphere() { return stream().InSphere(); }
    static Vec3 OnSphere() { return stream().OnSphere(); }

    /// One of the items; throws when there are none.
    template <class List>
    static decltype(auto) Pick(List& items) {
        return items.at(Range(0, int(items.size())));
    }
};

}  // namespace kova
