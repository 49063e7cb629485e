#pragma once

#include <string>
#include <string_view>

namespace kova {

/// Scenes are packed this way. They are mostly meshes, and every cached bundle stays in memory.
std::string Compress(std::string_view bytes);

/// Throws a `DataError` for data that is damaged or claims an absurd size.
std::string Decompress(std::string_view compressed);

}  // namespace kova
