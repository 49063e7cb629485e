/*
 * Registers the graphics' fields and paints a polyline as one rounded box for each pair of
 * neighbouring points.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/paint/Painter.h"

namespace kova {

KOVA_TYPE(DropShadow) { KOVA_FIELDS(color, offset, blur); }

KOVA_TYPE(Graphic, UIElement) {
    KOVA_FIELDS(color_, blocksTouches);
    KOVA_METHODS(SetColor, SetAlpha);
}

KOVA_TYPE(Polyline, Graphic) { KOVA_FIELDS(points, thickness); }

void Polyline::Paint(Painter& painter) {
    const Mat4 toSheet = painter.state.toSheet;
    const float radius = thickness / 2;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 step = points[i] - points[i - 1];
        const Quat turn = AngleAxis(Degrees(std::atan2(step.y, step.x)), kForward);
        painter.state.toSheet = toSheet * PoseMatrix({points[i - 1], 0}, turn, kOne);
        // The box reaches half a thickness past both points, so round ends overlap at a joint: 10
        // units of line at thickness 4 run from -2 to 12.
        painter.AddBox({-radius, -radius, Length(step) + thickness, thickness}, radius, 0, 0, color(), color());
    }
}

}  // namespace kova
