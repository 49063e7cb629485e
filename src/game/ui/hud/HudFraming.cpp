#include "game/ui/hud/HudFraming.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/entities/camera/MainCameraController.h"

namespace kova {
namespace {

constexpr float kFadedOut = 0.05f;  ///< A group or a graphic this faint shows nothing that the eye would miss.

/// The classes that a look asks about, in the order of the bits below.
const detail::KindFilter<UIRect, CanvasGroup, ClipArea, Graphic> lookKinds;
enum : std::uint32_t { kRect = 1, kGroup = 2, kClip = 4, kGraphic = 8 };

/// What one widget shows. The walk runs over the controls every frame, so each object's components are read once,
/// and each class is told apart at one look.
struct Look {
    UIRect* rect = nullptr;
    bool isFaded = false;
    bool clips = false;
    bool draws = false;

    explicit Look(const SceneObject& object) {
        for (const HeldComponent& component : object.components()) {
            const std::uint32_t kinds = lookKinds.Of(component);
            if (kinds & kRect) rect = static_cast<UIRect*>(component.get());
            if (kinds & kGroup) {
                isFaded = isFaded || static_cast<const CanvasGroup*>(component.get())->alpha() <= kFadedOut;
            }
            if (kinds & kClip) clips = true;
            if (kinds & kGraphic) {
                const auto* const graphic = static_cast<const Graphic*>(component.get());
                draws = draws || (graphic->isEnabled() && graphic->alpha() > kFadedOut);
            }
        }
    }
};

/// Where the controls are, on the screen: the same canvas holds them all, so it is found once.
struct Measure {
    const Camera* view = nullptr;  ///< None for a screen canvas, whose world is the screen's pixels.
    float middle = 0;
    float edge = 0;

    float ScreenX(Vec3 point) const { return view ? view->WorldToScreen(point).x : point.x; }
};

/// Lowers the edge to the left of each thing drawn wholly on the right of the middle, at or below `object`. Nothing
/// shows outside a clip area, so its own rectangle stands for all that it holds.
void FindColumnEdge(const SceneObject& object, Measure& measure) {
    if (!object.isActiveInScene()) return;
    const Look look(object);
    if (look.isFaded) return;
    if (look.rect && (look.clips || look.draws)) {
        const Rect local = look.rect->rect();
        const float left = std::min(measure.ScreenX(object.PointToWorld({local.min(), 0})),
                                    measure.ScreenX(object.PointToWorld({local.x, local.max().y, 0})));
        if (left >= measure.middle) measure.edge = std::min(measure.edge, left);
    }
    if (look.clips) return;
    for (const Ref<SceneObject>& child : object.children()) FindColumnEdge(*child, measure);
}

}  // namespace

KOVA_TYPE(HudFraming, Component) { KOVA_FIELDS(controls, glideTime); }

Vec2 HudFraming::ShiftClearOf(const Camera& camera, float columnWidth) {
    const Rect view = camera.pixelRect();
    if (view.width <= 0) return {};
    const float freeRight = std::clamp(float(Screen::size().x) - columnWidth, view.x, view.max().x);
    return {((view.x + freeRight) / 2 - view.center().x) / view.width, 0};
}

float HudFraming::ColumnWidthOf(const UIRect& controls) {
    const float width = float(Screen::size().x);
    const Ref<Canvas> canvas = controls.GetInParents<Canvas>(Inactive::Include);
    Measure measure{.view = canvas ? canvas->viewCamera().get() : nullptr, .middle = width / 2, .edge = width};
    FindColumnEdge(controls.object(), measure);
    return width - measure.edge;
}

void HudFraming::LateTick() {
    columnWidth_ = controls ? ColumnWidthOf(*controls) : 0;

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
