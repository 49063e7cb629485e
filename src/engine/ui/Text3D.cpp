/*
 * Draws text in the scene by laying it out at a fixed pixel size and scaling that through the
 * world matrix. Drawing and bounds share one layout, built on first use and kept until the text
 * changes.
 */
#include "engine/ui/Text3D.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/paint/Painter.h"

namespace kova {
namespace {

constexpr float kGlyphPixels = 48;  ///< Its size on the screen keeps changing, so it is drawn at this one and scaled.

}  // namespace

KOVA_TYPE(Text3D, Renderer) {
    KOVA_PROPERTY(text_, SetText);
    KOVA_FIELDS(color_, size, bold, align, outline, outlineColor);
    KOVA_METHODS(SetText, SetColor, SetAlpha);
}

void Text3D::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layout_.reset();
}

Bounds Text3D::bounds() const { return Bounds{{area().center(), 0}, {area().size(), 0}}.Transformed(toWorld()); }

void Text3D::Draw(DrawList& list) const {
    Painter painter(list, toWorld(), 1);
    layout().Paint(painter, area(), AnchorArea(align).center(), {color_, outline * kGlyphPixels, outlineColor});
}

const TextLayout& Text3D::layout() const {
    if (!layout_) layout_.emplace(text_, TextStyle{.size = kGlyphPixels, .isBold = bold});
    return *layout_;
}

Rect Text3D::area() const {
    const Vec2 extent = layout().size();
    // Puts the aligned point at the origin: for TopLeft, (0, 1), a 96 by 48 text gets the corner
    // (0, -48).
    const Vec2 corner = -extent * AnchorArea(align).center();
    return {corner.x, corner.y, extent.x, extent.y};
}

// With size 0.5, 48 layout pixels span 0.5 units before the object's own scale.
Mat4 Text3D::toWorld() const { return glm::scale(object().worldMatrix(), Vec3(size / kGlyphPixels)); }

}  // namespace kova
