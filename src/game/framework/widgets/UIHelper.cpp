/*
 * Answers layout and hit questions about UI elements by converting between world, screen, local
 * and texture space, and switches controls on or off in bulk. It keeps no state, so each call
 * measures the layout as it is then.
 */
#include "game/framework/widgets/UIHelper.h"

#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"

namespace kova {

void UIHelper::ToggleAllSelectablesInteractability(bool interactable) {
    for (const auto& control : Scenes::FindAll<Control>()) {
        if (control->isEnabled()) control->SetInteractable(interactable);
    }
}

std::vector<std::string> UIHelper::GetTextLines(const Ref<Label>& text) {
    if (!text || text->text().empty()) return {};
    return text->lines();
}

Vec2 UIHelper::ScreenToTextureCoord(const TextureImage& image, Vec2 screenPos) {
    const Rect area = image.uiRect().rect();
    // A screen point that can't be mapped counts as the local origin. Measuring from the minimum
    // corner makes the result independent of the pivot.
    const Vec2 fromCorner = image.uiRect().ScreenToLocal(screenPos).value_or(Vec2()) - area.min();
    // In a 200 by 100 area, (100, 50) from the corner is pixel (200, 100) of a 400 by 200 texture.
    // Nothing is clamped, so points outside the area give coordinates outside the texture.
    return glm::floor(Vec2(image.texture->width(), image.texture->height()) * fromCorner / area.size());
}

bool UIHelper::IsRaycastHitObject(const SceneObject& target, Canvas& canvas) {
    const Ref<SceneObject> hit = UISystem::HitTest(canvas.WorldToScreen(target.position()));
    return hit && hit->IsUnder(target);
}

Vec2 RectUtilityExtensions::GetRectSize(UIRect& rect) {
    const std::array<Vec3, 4> corners = rect.worldCorners();
    // Corners 0 and 2 are opposite, and dividing by the scale undoes it: 300 world units at scale
    // 1.5 give 200.
    return Vec2(corners[2] - corners[0]) / Vec2(rect.object().worldScale());
}

Bounds RectUtilityExtensions::GetRectBounds(UIRect& rect) {
    const std::array<Vec3, 4> corners = rect.worldCorners();
    // Starts as a point on the first corner, so that the world's origin isn't drawn into the box.
    Bounds bounds{{corners[0].x, corners[0].y, 0}, kZero};
    for (const Vec3& corner : corners) bounds.Include({corner.x, corner.y, 0});
    return bounds;
}

}  // namespace kova
