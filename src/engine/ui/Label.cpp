/*
 * Lays rich text out in its rectangle, shrinking it until it fits, and paints the result. Painting
 * and the questions about lines, size and overflow go through `layout()`, which works again only
 * when the room or the style differs or `SetText` has dropped the last result. `PreferredLength`
 * measures apart from that, at full size.
 */
#include "engine/ui/Label.h"

#include "engine/core/Text.h"
#include "engine/ui/Layout.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/text/RichText.h"

namespace kova {
namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kSlack = 0.01f;        ///< So that rounding never wraps a label that was sized to its text.
constexpr float kSpareLeading = 0.2f;  ///< Of the font size: the blank above and below the letters may stick out.

}  // namespace

KOVA_TYPE(Label, Graphic) {
    KOVA_PROPERTY(text_, SetText);
    KOVA_FIELDS(size, minSize, bold, capitals, wraps, align, lineSpacing, letterSpacing, outline, outlineColor, shadow);
    KOVA_METHODS(SetText);
}

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    laidOutIn_.reset();
    if (Get<SizeFitter>()) uiRect().RequestLayout();
}

std::vector<std::string> Label::lines() {
    std::vector<std::size_t> starts = layout().lineStarts();
    starts.push_back(text_.size());

    std::vector<std::string> lines;
    for (std::size_t i = 1; i < starts.size(); ++i)
        lines.push_back(text_.substr(starts[i - 1], starts[i] - starts[i - 1]));
    return lines;
}

float Label::shownSize() {
    layout();
    return shownSize_;
}

bool Label::overflows() { return !Fits(layout(), uiRect().size()); }

// A width is measured without wrapping, a height at the width the rectangle has now, so the width
// has to be settled first.
std::optional<float> Label::PreferredLength(int axis) {
    return std::ceil(TextLayout(shownText(), StyleFor(axis == 0 ? kInfinity : uiRect().size().x)).size()[axis]);
}

void Label::Paint(Painter& painter) {
    const Rect area = uiRect().rect();
    if (text_.empty() || alpha() <= 0 || painter.IsClippedAway(area)) return;
    layout().Paint(painter, area, AnchorArea(align).center(), {color(), outline, outlineColor, shadow});
}

TextStyle Label::StyleFor(float width) const {
    return {size, bold, lineSpacing, letterSpacing, wraps ? width + kSlack : kInfinity};
}

std::string Label::shownText() const {
    std::string shown = text_;
    if (!capitals) return shown;
    // The runs are views into `text_`, so that is parsed rather than the copy being changed. Later
    // offsets hold only while upper case takes as many bytes as the original.
    for (const TextRun& run : ParseRichText(text_)) {
        shown.replace(run.text.data() - text_.data(), run.text.size(), ToUpper(run.text));
    }
    return shown;
}

bool Label::Fits(const TextLayout& layout, Vec2 room) const {
    return !layout.splitsAWord() && layout.size().x <= room.x + kSlack &&
           layout.size().y <= room.y + shownSize_ * kSpareLeading;
}

const TextLayout& Label::layout() {
    const Vec2 room = uiRect().size();
    TextStyle style = StyleFor(room.x);
    if (laidOutIn_ == room && laidOutStyle_ == style) return layout_;
    laidOutIn_ = room;
    // Kept before the scale is set, or the comparison above would fail for shrunken text and lay
    // it out on every call.
    laidOutStyle_ = style;

    const std::string text = shownText();
    const float smallest = std::max(minSize, 1.f);
    // Rounding down gives whole sizes after the first: 28, 26, 24, 22 and so on, until the text
    // fits or the smallest is reached.
    for (shownSize_ = size;; shownSize_ = std::max(std::floor(shownSize_ * kShrinkStep), smallest)) {
        style.scale = shownSize_ / size;
        layout_ = TextLayout(text, style);
        if (shownSize_ <= smallest || Fits(layout_, room)) return layout_;
    }
}

}  // namespace kova
