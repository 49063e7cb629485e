#pragma once

#include "engine/core/Random.h"
#include "engine/core/Reflection.h"

namespace kova {

/// A random number between two bounds, both included, drawn anew at each conversion. In content: [min, max].
struct FloatRange {
    static void Describe(TypeBuilder<FloatRange>& type);

    float GetRandomValue() const { return Random::Range(min, max); }
    operator float() const { return GetRandomValue(); }

    float min = 0;
    float max = 0;
};

/// The same for integers, but `max` is never drawn.
struct IntRange {
    static void Describe(TypeBuilder<IntRange>& type);

    int GetRandomValue() const { return Random::Range(min, max); }
    operator int() const { return GetRandomValue(); }

    int min = 0;
    int max = 0;
};

struct Int2 {
    static void Describe(TypeBuilder<Int2>& type);

    int x = 0;
    int y = 0;
};

}  // namespace kova
