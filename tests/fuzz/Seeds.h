// What every fuzzer here shares: seeds that the empty input grows into, so that no corpus has to be kept, and a log
// that stays quiet.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace kova::fuzz {

/// An input of one byte or none becomes one of `seeds`, picked by that byte; others are mutated as usual.
inline std::size_t GrowIntoSeed(const std::vector<std::string>& seeds, std::uint8_t* data, std::size_t size,
                                std::size_t maxSize) {
    const std::string& seed = seeds[size == 0 ? 0 : data[0] % seeds.size()];
    if (size > 1 || seed.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, seed.data(), seed.size());
    return seed.size();
}

/// What the readers log about bad input is expected, and printing it would slow the run a hundredfold.
inline void Silence() {
    static const bool isSilent = [] {
        Log::Redirect([](LogLevel, std::string_view) {});
        return true;
    }();
    (void)isSilent;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace kova::fuzz
