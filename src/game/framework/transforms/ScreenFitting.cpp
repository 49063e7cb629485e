/*
 * Fits a camera's picture area and an object's scale to the shape of the screen, each once at
 * creation, and converts the screen's density to centimetres.
 */
#include "game/framework/transforms/ScreenFitting.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace kova {

KOVA_ENUM(CameraViewportRatioController::AspectType, Width, Height);

KOVA_TYPE(CameraViewportRatioController, Component) { KOVA_FIELDS(aspectType, aspectRatioWidth, aspectRatioHeight); }

void CameraViewportRatioController::OnCreate() {
    const Vec2 screen = Screen::size();
    Rect area;
    if (aspectType == AspectType::Width) {
        const float height = screen.x / aspectRatioWidth * aspectRatioHeight;
        area = {0, (screen.y - height) / 2, screen.x, height};
    } else if (aspectType == AspectType::Height) {
        // A 4:3 ratio on 1920 by 1080 gives a width of 1440, centred with 240 pixels free on
        // either side.
        const float width = screen.y / aspectRatioHeight * aspectRatioWidth;
        area = {(screen.x - width) / 2, 0, width, screen.y};
    }
    Get<Camera>()->SetPixelRect(area);
}

KOVA_TYPE(TransformScaleAspectRatioController, Component) {
    KOVA_FIELDS(aspectRatioWidth, aspectRatioHeight, updateTransformScale, clampScale, scaleMin, scaleMax);
}

float TransformScaleAspectRatioController::scaleModifier() const {
    // A screen aspect of 1.5 against a wanted 2:1 gives 0.75, applied to all three axes.
    return Screen::aspect() / (aspectRatioWidth / aspectRatioHeight);
}

void TransformScaleAspectRatioController::OnCreate() {
    if (!updateTransformScale) return;
    const Vec3 scale = object().localScale() * scaleModifier();
    // The limits apply to each axis separately, so clamping can change the object's proportions.
    object().SetLocalScale(clampScale ? glm::clamp(scale, scaleMin, scaleMax) : scale);
}

float UnitConverter::ScreenPixelsPerCm() {
    constexpr float kUsualDpi = 160;
    // A density of 0 would make every length in centimetres come out as 0 pixels, so a fallback
    // takes its place.
    return (Screen::dpi() == 0 ? kUsualDpi : Screen::dpi()) / InchesToCentimeters;
}

}  // namespace kova
