#pragma once

#include "engine/core/Math.h"

namespace kova {

/// A stretch of text between tags, with what the open tags say about it.
struct TextRun {
    std::string_view text;  ///< A view into the whole.
    bool isBold = false;
    bool isItalic = false;
    std::optional<float> size;
    std::optional<Color> color;
};

/// Tags nest, and one that is never closed holds to the end.
std::vector<TextRun> ParseRichText(std::string_view text);

}  // namespace kova
