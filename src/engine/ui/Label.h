#pragma once

#include "engine/ui/text/TextLayout.h"

namespace kova {

/// Rich text in a rectangle; `TextLayout` lists the tags. Text that doesn't fit shrinks until it does.
class Label : public Graphic {
public:
    static void Describe(TypeBuilder<Label>& type);

    float size = 28;
    float minSize = 14;  ///< Below this it overflows instead.
    bool bold = false;
    bool capitals = false;
    bool wraps = true;
    UIAnchor align = UIAnchor::Center;
    float lineSpacing = 1;
    float letterSpacing = 0;
    float outline = 0;
    Color outlineColor = Color::Hex(0x0E1630);
    DropShadow shadow;

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);

    /// The text as it is laid out, line breaks and tags included.
    std::vector<std::string> lines();
    float shownSize();
    bool overflows();

    std::optional<float> PreferredLength(int axis) override;
    void Paint(Painter& painter) override;

private:
    TextStyle StyleFor(float width) const;
    std::string shownText() const;
    bool Fits(const TextLayout& layout, Vec2 room) const;
    const TextLayout& layout();

    std::string text_;

    TextLayout layout_;
    TextStyle laidOutStyle_;
    std::optional<Vec2> laidOutIn_;
    float shownSize_ = 0;
};

}  // namespace kova
