#pragma once

#include "engine/ui/UIRect.h"

namespace kova {

class Painter;

/// A soft copy behind a graphic. Without an offset it is a glow.
struct DropShadow {
    static void Describe(TypeBuilder<DropShadow>& type);

    Color color = kClear;
    Vec2 offset;
    float blur = 0;  ///< Text shadows are always sharp.
};

/// Something that a canvas draws. Several on one object are drawn in their order.
class Graphic : public UIElement {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    bool blocksTouches = false;  ///< Controls catch touches by themselves; this is for panels and backdrops.

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    virtual void Paint(Painter& painter) = 0;

private:
    Color color_;
};

/// A line through points of its own space.
class Polyline : public Graphic {
public:
    static void Describe(TypeBuilder<Polyline>& type);

    std::vector<Vec2> points;
    float thickness = 4;

    void Paint(Painter& painter) override;
};

}  // namespace kova
