#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/text/TextLayout.h"

namespace kova {

/// Rich text that stands in the scene, in its object's XY plane. It reads from behind -Z.
class Text3D : public Renderer {
public:
    static void Describe(TypeBuilder<Text3D>& type);

    float size = 0.5f;  ///< World units.
    bool bold = true;
    UIAnchor align = UIAnchor::Center;  ///< Which point of the text lies on the object.
    float outline = 0.08f;              ///< As a fraction of its size.
    Color outlineColor = Color::Hex(0x0E1630);

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    Bounds bounds() const override;
    void Draw(DrawList& list) const override;

private:
    const TextLayout& layout() const;
    Rect area() const;
    Mat4 toWorld() const;

    std::string text_;
    Color color_;
    mutable std::optional<TextLayout> layout_;
};

}  // namespace kova
