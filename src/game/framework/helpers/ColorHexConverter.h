#pragma once

#include <string>

#include "engine/core/Math.h"

namespace kova {

/// Colours as six hexadecimal digits, without a prefix or an alpha: "FF0000".
class ColorHexConverter {
public:
    static std::string ColorToHex(Color color);
    /// Throws `std::invalid_argument` unless it starts with six digits.
    static Color HexToColor(std::string_view hex);
};

}  // namespace kova
