/*
 * Measures the camera's view at the object's depth and derives a position and a scale from its two
 * opposite corners. Creation picks the camera and stores the original scale, and both must happen
 * before the first placement. Each placement starts from that stored scale, so it can be repeated
 * on every tick or called from elsewhere without the result growing.
 */
#include "game/framework/transforms/ObjectPlacementController.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/framework/transforms/PositionHelper.h"

namespace kova {

KOVA_ENUM(ObjectPlacementController::HorizontalAlignment, None, Left, Center, Right, Stretch);
KOVA_ENUM(ObjectPlacementController::VerticalAlignment, None, Top, Center, Bottom, Stretch);
KOVA_ENUM(ObjectPlacementController::ObjectPlane, XY, XZ);

KOVA_TYPE(ObjectPlacementController::Margin) { KOVA_FIELDS(left, top, right, bottom); }

KOVA_TYPE(ObjectPlacementController, Component) {
    KOVA_FIELDS(renderCamera, renderCameraTag, horizontalAlignment, verticalAlignment, margin, constrainProportions,
                objectPlane, scalePerMeter, isRelative, setPlacementInUpdate);
    KOVA_METHODS(SetPlacement);
}

void ObjectPlacementController::OnCreate() {
    // Searches the scene, because a camera further down in it isn't live yet.
    for (const auto& camera : Scenes::FindAll<Camera>()) {
        // A camera that is already set wins; otherwise the first one with the tag is kept.
        if (!renderCamera && camera->object().tag() == renderCameraTag) renderCamera = camera;
    }
    // Must be read before `SetPlacement`, which overwrites the local scale.
    originalHorizontalScale_ = object().localScale().x;
    originalVerticalScale_ = object().localScale()[verticalAxis()];
    SetPlacement();
}

void ObjectPlacementController::Tick() {
    if (setPlacementInUpdate) SetPlacement();
}

void ObjectPlacementController::SetPlacement() {
    const float depth = position().z - renderCamera->position().z;
    const Vec3 low = PositionHelper::GetScreenBottomLeftWorldPoint(*renderCamera, depth);
    const Vec3 high = PositionHelper::GetScreenTopRightWorldPoint(*renderCamera, depth);

    // An axis aligned to `None` keeps the coordinate that it came with, so a local position has to
    // go back as a local one.
    if (isRelative) {
        object().SetLocalPosition(Aligned(object().localPosition(), low, high));
    } else {
        object().SetPosition(Aligned(position(), low, high));
    }

    const Vec2 stretched = StretchedScale(high - low);
    Vec3 scale = object().localScale();
    scale.x = stretched.x;
    scale[verticalAxis()] = stretched.y;
    object().SetLocalScale(scale);
}

Vec3 ObjectPlacementController::Aligned(Vec3 place, Vec3 low, Vec3 high) const {
    const Vec3 center = (low + high) / 2.f;
    switch (horizontalAlignment) {
        case HorizontalAlignment::None: break;
        case HorizontalAlignment::Left: place.x = low.x + margin.left; break;
        case HorizontalAlignment::Center: place.x = center.x; break;
        case HorizontalAlignment::Right: place.x = high.x - margin.right; break;
        // Half the difference of the margins keeps both edges right: in a view from -5 to 5 with a
        // left margin of 2, the centre is 1 and a width of 8 spans -3 to 5.
        case HorizontalAlignment::Stretch: place.x = center.x + (margin.left - margin.right) / 2; break;
    }
    switch (verticalAlignment) {
        case VerticalAlignment::None: break;
        case VerticalAlignment::Top: place.y = high.y - margin.top; break;
        case VerticalAlignment::Bottom: place.y = low.y + margin.bottom; break;
        case VerticalAlignment::Center:
        case VerticalAlignment::Stretch: place.y = center.y; break;
    }
    return place;
}

Vec2 ObjectPlacementController::StretchedScale(Vec3 viewSize) const {
    const bool fillsWidth = horizontalAlignment == HorizontalAlignment::Stretch;
    const bool fillsHeight = verticalAlignment == VerticalAlignment::Stretch;

    Vec2 scale{originalHorizontalScale_, originalVerticalScale_};
    if (fillsWidth) scale.x = viewSize.x * scalePerMeter - (margin.left + margin.right);
    if (fillsHeight) scale.y = viewSize.y * scalePerMeter;
    // When only one axis is stretched, the other grows by the same ratio. An original 2 by 1 in a
    // view 10 wide, with margins of 1 on both sides and a `scalePerMeter` of 1, becomes 8 by 4.
    // With both stretched, each keeps its own size.
    if (constrainProportions && fillsWidth && !fillsHeight) scale.y *= scale.x / originalHorizontalScale_;
    if (constrainProportions && fillsHeight && !fillsWidth) scale.x *= scale.y / originalVerticalScale_;
    return scale;
}

}  // namespace kova
