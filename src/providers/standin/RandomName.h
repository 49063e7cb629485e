#pragma once

#include <fmt/format.h>

#include <random>

namespace kova {

/// 32 hexadecimal digits that nobody can guess. They leave the game's own random numbers alone.
inline std::string RandomName() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

}  // namespace kova
