#pragma once

#include <cstddef>

namespace kova {

/// The calls of `new` on this thread so far, in a program that links NewCount.cpp. Under the sanitizers, which bring
/// an allocator of their own, it stays 0.
std::size_t NewCount();

}  // namespace kova
