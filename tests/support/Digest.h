/*
 * Computes a 64-bit FNV-1a hash over the bytes of the numbers added, so two runs can be compared
 * by one value, in which the order of the calls counts.
 */
#pragma once

#include <bit>
#include <cstdint>

#include "engine/core/Math.h"

namespace kova {

/// Folds numbers into one, in order, bit for bit.
class Digest {
public:
    // Takes the lowest byte first by shifting, so the result doesn't depend on the machine's byte
    // order.
    void Add(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            value_ = (value_ ^ ((value >> (8 * i)) & 0xFF)) * 0x100000001B3;
        }
    }
    // Compares bits, not values: 0.0f and -0.0f give different digests.
    void Add(float value) { Add(std::uint64_t(std::bit_cast<std::uint32_t>(value))); }
    void Add(Vec3 value) {
        for (int axis = 0; axis < 3; ++axis) Add(value[axis]);
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xCBF29CE484222325;
};

}  // namespace kova
