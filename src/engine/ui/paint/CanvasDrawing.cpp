/*
 * Paints the canvases whenever the graphics ask for a camera's picture or for the overlay. Both
 * ways go through the layers from back to front and give each one a painter of its own.
 * `PaintTree` then walks down the objects, parents before children, and hands transform, alpha,
 * greyness and clips down through the painter's state, which it puts back before each graphic and
 * child.
 */
#include "engine/ui/paint/CanvasDrawing.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/paint/Painter.h"

namespace kova {
namespace {

Mat4 LocalMatrix(const SceneObject& object) {
    return PoseMatrix(object.localPosition(), object.localRotation(), object.localScale());
}

void ShowControlState(const Control& control, Painter::State& state) {
    const Vec3 middle(control.uiRect().rect().center(), 0);
    const float scale = control.shownScale();
    // Scales about the middle: with middle (50, 20) and scale 0.9, the shift is (5, 2), and the
    // middle lands on itself again.
    state.toSheet *= PoseMatrix(middle * (1 - scale), kIdentity, Vec3(scale));
    state.isGrey |= control.greysOut && !control.interactable();
}

/// Expects the painter to stand in the object's own space.
void PaintTree(const SceneObject& object, Painter& painter) {
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>()) painter.state.alpha *= group->alpha();
    // Alpha is multiplied on the way down, so nothing below could show either.
    if (painter.state.alpha <= 0) return;
    if (const Ref<Control> control = object.Get<Control>()) ShowControlState(*control, painter.state);

    Painter::State own = painter.state;
    for (const Ref<Graphic>& graphic : object.GetAll<Graphic>()) {
        if (graphic->isLive()) Guarded(graphic.get(), "Paint", [&] { graphic->Paint(painter); });
        painter.state = own;
    }

    // Clipping starts after the object's own graphics, so it cuts the children alone. Taking `own`
    // again passes the new lines on to each of them.
    if (const Ref<ClipArea> clip = object.Get<ClipArea>(); clip && clip->isLive()) {
        painter.ClipTo(clip->uiRect().rect(), clip->radius);
        own = painter.state;
    }
    for (const Ref<SceneObject>& child : object.children()) {
        if (!IsDrawnWithParent(*child)) continue;
        painter.state = own;
        painter.state.toSheet *= LocalMatrix(*child);
        PaintTree(*child, painter);
    }
}

void DrawLayer(Canvas& layer, DrawList& list) {
    Canvas& root = layer.root();
    const float pixelsPerUnit = root.pixelsPerUnit();
    // The sheet is the root's rectangle in pixels, with its lower left at the origin. At 2 pixels
    // per unit and a minimum of (-400, -300), the root's point (0, 0) lands on (800, 600).
    const Mat4 rootToSheet = glm::translate(glm::scale(Mat4(1), Vec3(pixelsPerUnit)), {-root.uiRect().rect().min(), 0});
    Painter painter(list, root.object().worldMatrix() * glm::inverse(rootToSheet), pixelsPerUnit);

    Mat4 layerToRoot(1);
    // A layer below the root is painted without its parents, so their transforms and group alphas
    // are gathered here, the root's alpha included. The layer's own group is left to `PaintTree`,
    // or it would count twice. For the root itself the loop does nothing.
    for (Ref<SceneObject> step = layer.object(); step != root.object(); step = step->parent()) {
        layerToRoot = LocalMatrix(*step) * layerToRoot;
        if (const Ref<CanvasGroup> group = step->parent()->Get<CanvasGroup>()) painter.state.alpha *= group->alpha();
    }
    painter.state.toSheet = rootToSheet * layerToRoot;
    PaintTree(layer.object(), painter);
}

void DrawForCamera(const Camera& camera, DrawList& list) {
    for (const Ref<Canvas>& layer : UISystem::layers()) {
        const Canvas& root = layer->root();
        const bool isSeen = root.mode == CanvasMode::World ? camera.visibleLayers.Contains(root.object().layer())
                                                           : layer->viewCamera() == camera;
        if (!isSeen) continue;
        list.BeginGroup(root.position(), layer->sortOrder);
        DrawLayer(*layer, list);
    }
}

void DrawOverlay(DrawList& list) {
    for (const Ref<Canvas>& layer : UISystem::layers()) {
        if (layer->root().mode != CanvasMode::World && !layer->viewCamera()) DrawLayer(*layer, list);
    }
}

}  // namespace

void StartDrawingCanvases() {
    Graphics::CameraDrawEvent().Subscribe([](const Camera& camera, DrawList& list) { DrawForCamera(camera, list); });
    Graphics::OverlayDrawEvent().Subscribe([](DrawList& list) { DrawOverlay(list); });
}

bool IsDrawnWithParent(const SceneObject& object) {
    if (!object.isActive()) return false;
    const Ref<Canvas> canvas = object.Get<Canvas>();
    // `Look::isDrawnWithParent` in the UI system repeats this rule; the two must agree, or touches
    // would land on things that are not drawn.
    return !canvas || (canvas->isLive() && !canvas->isLayer());
}

}  // namespace kova
