/*
 * Turns a text into placed glyphs and paints them. The constructor shapes the runs of
 * ParseRichText into glyphs_, then cuts those into lines_ and measures size_; Paint only reads
 * these. Glyphs and lines are measured downwards from the top of the text, while painting has y
 * running upwards. Shadow, outline and face are separate passes over the same glyphs.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"

namespace kova {
namespace {

// Chosen so that capitals and digits sit in the middle of their line.
constexpr float kAscent = 0.92f;
constexpr float kDescent = 0.27f;
constexpr float kItalicSlant = 0.2f;

bool IsBlank(char character) { return character == ' ' || character == '\n' || character == '\r' || character == '\t'; }

bool IsLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) {
    Shape(text, style);
    BreakLines(style);
}

std::string TextLayout::WithoutTags(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseRichText(text)) plain += run.text;
    return plain;
}

std::vector<std::size_t> TextLayout::lineStarts() const {
    std::vector<std::size_t> starts;
    for (const Line& line : lines_) starts.push_back(line.source);
    return starts;
}

void TextLayout::Shape(std::string_view text, const TextStyle& style) {
    for (const TextRun& run : ParseRichText(text)) {
        // Each run is shaped by itself, so no kerning or ligature reaches across a tag.
        const Asset<Font> font = Font::Standard(style.isBold || run.isBold);
        const float size = run.size.value_or(style.size) * style.scale;
        for (const Font::ShapedGlyph& shaped : font->Shape(run.text)) {
            // Run texts are views into `text`, so the pointer difference is the run's offset with
            // tags counted: in "<b>Hi</b>" the "H" has source 3.
            glyphs_.push_back({.font = font,
                               .index = shaped.index,
                               .source = std::size_t(run.text.data() - text.data()) + shaped.source,
                               .character = run.text[shaped.source],
                               .size = size,
                               .advance = shaped.advance * size + style.letterSpacing * style.scale,
                               .offset = shaped.offset * size,
                               .isItalic = run.isItalic,
                               .color = run.color});
        }
    }
}

void TextLayout::BreakLines(const TextStyle& style) {
    float top = 0;
    for (std::size_t begin = 0; begin < glyphs_.size();) {
        // The first line starts at byte 0 even when tags stand before its first glyph.
        Line line{begin, EndOfLine(begin, style.wrapWidth), begin == 0 ? 0 : glyphs_[begin].source};
        float largest = 0;
        float pen = 0;
        for (const Glyph& glyph : std::span(glyphs_).subspan(begin, line.end - begin)) {
            pen += glyph.advance;
            // Blanks move the pen but widen the line only once something visible follows, so
            // trailing ones don't upset the alignment.
            if (!IsBlank(glyph.character)) line.width = pen;
            // A line break counts only when it comes first, which gives an empty line its height.
            if (glyph.character != '\n' || largest == 0) largest = std::max(largest, glyph.size);
        }
        line.baseline = top + largest * kAscent;
        // The height ends at the last line's descent, so spacing counts only between lines: two
        // lines of size 100 with a spacing of 2 take 238 + 119 = 357.
        size_ = {std::max(size_.x, line.width), line.baseline + largest * kDescent};
        top += largest * (kAscent + kDescent) * style.lineSpacing;

        lines_.push_back(line);
        begin = line.end;
    }
}

// Returns the index after the line's last glyph, always beyond `begin`, or BreakLines would not
// end. With advances of 10 and a wrap width of 40, "ab cd" overflows at "d" and breaks after the
// blank, at 3. Blanks may overhang, and a first glyph wider than the line is still placed.
std::size_t TextLayout::EndOfLine(std::size_t begin, float wrapWidth) {
    float pen = 0;
    std::size_t lastBreak = begin;
    for (std::size_t i = begin; i < glyphs_.size(); ++i) {
        const Glyph& glyph = glyphs_[i];
        if (glyph.character == '\n') return i + 1;

        pen += glyph.advance;
        if (pen > wrapWidth && i > begin && !IsBlank(glyph.character)) {
            if (lastBreak > begin) return KeepingALoneLetterWithTheNextWord(begin, lastBreak);
            splitsAWord_ = true;
            return i;
        }
        if (IsBlank(glyph.character)) lastBreak = i + 1;
    }
    return glyphs_.size();
}

// A word of one letter, as the "x" of "Health Pack x 2", reads with the word after it: the line ends before it, unless
// it is all that the line holds.
std::size_t TextLayout::KeepingALoneLetterWithTheNextWord(std::size_t begin, std::size_t lineBreak) const {
    // For "Pack x 2" with a break at 7, `end` becomes 6 and `word` 5, the "x". "Pack" stands
    // before it, so the line ends at 5.
    std::size_t end = lineBreak;
    while (end > begin && IsBlank(glyphs_[end - 1].character)) --end;
    if (end < begin + 2) return lineBreak;
    const std::size_t word = end - 1;
    if (!IsLetter(glyphs_[word].character) || !IsBlank(glyphs_[word - 1].character)) return lineBreak;
    std::size_t before = word - 1;
    while (before > begin && IsBlank(glyphs_[before - 1].character)) --before;
    return before > begin ? word : lineBreak;
}

void TextLayout::Paint(Painter& painter, Rect area, Vec2 alignment, const TextPaint& paint) const {
    const auto faded = [&](Color color) { return color.WithAlpha(color.a * paint.color.a); };
    // From back to front. The shadow is as fat as the outline, and both fade with the alpha of the
    // text's own colour.
    if (paint.shadow.color.a > 0) {
        const Rect shifted{area.x + paint.shadow.offset.x, area.y + paint.shadow.offset.y, area.width, area.height};
        PaintPass(painter, shifted, alignment, paint.outline, faded(paint.shadow.color), false);
    }
    if (paint.outline > 0) PaintPass(painter, area, alignment, paint.outline, faded(paint.outlineColor), false);
    PaintPass(painter, area, alignment, 0, paint.color, true);
}

void TextLayout::PaintPass(Painter& painter, Rect area, Vec2 alignment, float outline, Color color, bool isFace) const {
    const float pixelsPerUnit = painter.pixelsPerUnit();
    const auto paintGlyph = [&](const Glyph& glyph, Vec2 pen) {
        // Texels that land exactly on pixels are what keeps small text crisp.
        int phase = 0;
        // Moves the pen to a whole pixel and leaves the fraction across to the tile: with 4
        // phases, 10.6 becomes pixel 10 and phase 2. The pen is a copy, so the rounding doesn't
        // add up along the line.
        if (const std::optional<Vec2> pixel = painter.ExactPixel(pen)) {
            const Vec2 whole{std::floor(pixel->x), std::round(pixel->y)};
            phase = int((pixel->x - whole.x) * Atlas::kGlyphPhases);
            pen += (whole - *pixel) / pixelsPerUnit;
        }

        const Atlas::Tile& tile =
            Atlas::Glyph(glyph.font, glyph.index, glyph.size * pixelsPerUnit, outline * pixelsPerUnit, phase);
        const Vec2 corner = pen - tile.origin / pixelsPerUnit;
        const Vec2 size = tile.size / pixelsPerUnit;
        // Colours from tags show on the face only; shadow and outline keep one colour.
        const Color shown = isFace && glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;

        const Painter::State upright = painter.state;
        if (glyph.isItalic) painter.Slant(kItalicSlant, pen.y);
        painter.AddQuad(tile.texture, {corner.x, corner.y, size.x, size.y}, tile.uv, shown, shown);
        painter.state = upright;
    };

    // The text's upper edge. A text 40 high in an area 100 high at y 0, aligned at 0.5, gets 40 +
    // 60 * 0.5 = 70.
    const float top = area.y + size_.y + (area.height - size_.y) * alignment.y;
    for (const Line& line : lines_) {
        Vec2 pen{area.x + (area.width - line.width) * alignment.x, top - line.baseline};
        for (const Glyph& glyph : std::span(glyphs_).subspan(line.begin, line.end - line.begin)) {
            if (!IsBlank(glyph.character)) paintGlyph(glyph, pen + glyph.offset);
            pen.x += glyph.advance;
        }
    }
}

}  // namespace kova
