/*
 * Converts between colours and RGB hex text, dropping the alpha on the way out.
 */
#include "game/framework/helpers/ColorHexConverter.h"

#include <fmt/core.h>
#include <charconv>
#include <stdexcept>

namespace kova {

std::string ColorHexConverter::ColorToHex(Color color) {
    // Clamping keeps each channel to two digits: 0.2 becomes 51, written 33, and 1.5 becomes FF.
    const auto toByte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", toByte(color.r), toByte(color.g), toByte(color.b));
}

Color ColorHexConverter::HexToColor(std::string_view hex) {
    constexpr int kDigits = 6;
    const std::string_view digits = hex.substr(0, kDigits);
    unsigned rgb = 0;
    // Parsing must get through six characters, so a short text or a '#' in front throws. What
    // follows them is ignored: "FF0000AA" reads as "FF0000".
    if (std::from_chars(digits.begin(), digits.end(), rgb, 16).ptr - digits.begin() != kDigits) {
        throw std::invalid_argument(fmt::format("'{}' is not a colour.", hex));
    }
    return Color::Hex(rgb);
}

}  // namespace kova
