#include "game/ui/hud/HudFraming.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/entities/camera/MainCameraController.h"

namespace kova {
namespace {

constexpr float kFadedOut = 0.05f;  ///< A group or a graphic this faint shows nothing that the eye would miss.

bool IsShown(const SceneObject& object) {
    const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
    return object.isActiveInScene() && (!group || group->alpha() > kFadedOut);
}

bool Draws(const SceneObject& object) {
    return std::ranges::any_of(object.GetAll<Graphic>(), [](const Ref<Graphic>& graphic) {
        return graphic->isEnabled() && graphic->alpha() > kFadedOut;
    });
}

float LeftEdgeOnScreen(UIRect& rect) {
    const Rect local = rect.rect();
    return std::min(rect.LocalToScreen(local.min()).x, rect.LocalToScreen({local.x, local.max().y}).x);
}

/// Lowers `edge` to the left edge of each thing drawn wholly on the right of `middle`, at or below `object`. Nothing
/// shows outside a clip area, so its own rectangle stands for all that it holds.
void FindColumnEdge(const SceneObject& object, float middle, float& edge) {
    if (!IsShown(object)) return;
    const Ref<UIRect> rect = object.Get<UIRect>();
    const bool clips = bool(object.Get<ClipArea>());
    if (rect && (clips || Draws(object))) {
        if (const float left = LeftEdgeOnScreen(*rect); left >= middle) edge = std::min(edge, left);
    }
    if (clips) return;
    for (const Ref<SceneObject>& child : object.children()) FindColumnEdge(*child, middle, edge);
}

}  // namespace

KOVA_TYPE(HudFraming, Component) { KOVA_FIELDS(controls, glideTime); }

Vec2 HudFraming::ShiftClearOf(const Camera& camera, float columnWidth) {
    const Rect view = camera.pixelRect();
    if (view.width <= 0) return {};
    const float freeRight = std::clamp(float(Screen::size().x) - columnWidth, view.x, view.max().x);
    return {((view.x + freeRight) / 2 - view.center().x) / view.width, 0};
}

void HudFraming::LateTick() {
    float edge = float(Screen::size().x);
    if (controls) FindColumnEdge(controls->object(), edge / 2, edge);
    columnWidth_ = float(Screen::size().x) - edge;

    const Ref<Camera> camera = MainCameraController::mainCamera();
    if (!camera) return;
    // Down a sight the middle of the screen is the mark, and what the sight follows must stay on it.
    const Ref<MainCameraController> rig = MainCameraController::instance();
    const bool looksDownASight = rig && rig->shouldFollowTargetRotation;
    const Vec2 goal = looksDownASight ? Vec2() : ShiftClearOf(*camera, columnWidth_);
    const float share = glideTime > 0 ? 1 - std::exp(-Time::unscaledDelta() / glideTime) : 1.f;
    camera->lensShift += (goal - camera->lensShift) * share;
}

void HudFraming::OnDeactivated() {
    columnWidth_ = 0;
    if (const Ref<Camera> camera = MainCameraController::mainCamera()) camera->lensShift = {};
}

}  // namespace kova
