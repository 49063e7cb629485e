#pragma once

#include "engine/ui/Graphic.h"

namespace kova {

class Font;

/// What decides where the glyphs of a text go.
struct TextStyle {
    float size = 28;
    bool isBold = false;
    float lineSpacing = 1;
    float letterSpacing = 0;
    float wrapWidth = kInfinity;
    float scale = 1;  ///< Of every size, those in tags too.

    bool operator==(const TextStyle&) const = default;
};

/// How laid-out text is coloured in.
struct TextPaint {
    Color color;
    float outline = 0;
    Color outlineColor;
    DropShadow shadow;
};

/// A text, shaped and broken into lines. It understands <b>, <i>, <size=30> and <color=#RRGGBB>; anything else
/// between angle brackets is shown as it stands.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style);

    static std::string WithoutTags(std::string_view text);

    Vec2 size() const { return size_; }
    bool splitsAWord() const { return splitsAWord_; }
    std::vector<std::size_t> lineStarts() const;  ///< Byte offsets into the text.

    /// `alignment` runs from 0 to 1, from the lower left corner of `area`.
    void Paint(Painter& painter, Rect area, Vec2 alignment, const TextPaint& paint) const;

private:
    struct Glyph {
        Asset<Font> font;
        unsigned index = 0;
        std::size_t source = 0;
        char character = 0;  ///< The first byte of what it shows.
        float size = 0;
        float advance = 0;
        Vec2 offset;
        bool isItalic = false;
        std::optional<Color> color;
    };

    struct Line {
        std::size_t begin = 0, end = 0;
        std::size_t source = 0;
        float width = 0;
        float baseline = 0;  ///< Below the top of the text.
    };

    void Shape(std::string_view text, const TextStyle& style);
    void BreakLines(const TextStyle& style);
    std::size_t EndOfLine(std::size_t begin, float wrapWidth);
    std::size_t KeepingALoneLetterWithTheNextWord(std::size_t begin, std::size_t lineBreak) const;
    void PaintPass(Painter& painter, Rect area, Vec2 alignment, float outline, Color color, bool isFace) const;

    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    Vec2 size_;
    bool splitsAWord_ = false;
};

}  // namespace kova
