/*
 * Fits an outermost canvas to the screen or to its camera's view by setting its pose, its scale
 * and a fixed size in canvas units. Nested canvases and those in World mode give up such a fit.
 * The fit is redone on creation, on activation and when the ancestry changes. Conversions between
 * world and screen go through the root's camera, so nested canvases agree with their root.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"

namespace kova {
namespace {

/// Writes only what differs, so that a canvas at rest leaves the poses below it alone.
void PoseInWorld(SceneObject& object, Vec3 position, Quat rotation, float scale) {
    Vec3 localScale(scale);
    if (const Ref<SceneObject> parent = object.parent()) {
        position = parent->PointToLocal(position);
        rotation = Inverse(parent->rotation()) * rotation;
        // Cancels the parent's scale: under a parent of scale 2, a wanted world scale of 1 becomes
        // 0.5. The lower bound avoids dividing by zero under a flattened parent.
        localScale /= glm::max(glm::abs(parent->worldScale()), 1e-6f);
    }
    if (position == object.localPosition() && rotation == object.localRotation() && localScale == object.localScale()) {
        return;
    }
    object.SetLocalPose(position, rotation, localScale);
}

}  // namespace

KOVA_ENUM(CanvasMode, Screen, Camera, World);

KOVA_TYPE(Canvas, UIElement) { KOVA_FIELDS(mode, camera, distance, designSize, sortOrder); }

Canvas& Canvas::root() {
    // The outermost canvas counts even while inactive. The result is kept until the ancestry
    // changes.
    if (!root_) root_ = object().GetAllInParents<Canvas>(Inactive::Include).back();
    return *root_;
}

Ref<Camera> Canvas::viewCamera() {
    const Canvas& top = root();
    if (top.mode == CanvasMode::Screen) return nullptr;
    return top.camera ? top.camera : Camera::main();
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) {
    const Ref<Camera> view = viewCamera();
    return view ? view->WorldToScreen(worldPoint) : worldPoint;
}

Ray Canvas::ScreenRay(Vec2 screenPoint) {
    const Ref<Camera> view = viewCamera();
    // Without a camera, world units are pixels and the canvas lies at z 0, so the ray starts just
    // off that plane.
    return view ? view->ScreenRay(screenPoint) : Ray{{screenPoint, -1}, kForward};
}

void Canvas::OnCreate() { FitToView(); }

void Canvas::OnActivated() {
    FitToView();
    UISystem::Add(*this);
}

void Canvas::OnDeactivated() { UISystem::Remove(*this); }

void Canvas::OnAncestryChanged() {
    // Cleared first, because FitToView asks for the root and would get the old one.
    root_ = nullptr;
    FitToView();
}

void Canvas::FitToView() {
    if (&root() != this || mode == CanvasMode::World) return LetGoOfView();

    const Ref<Camera> view = viewCamera();
    const Vec2 pixels = glm::max(view ? view->pixelRect().size() : Screen::size(), 1.f);
    // The smaller ratio lets the whole design fit: 1920 by 1200 pixels for 1280 by 720 units gives
    // 1.5, and a canvas of 1280 by 800.
    pixelsPerUnit_ = std::min(pixels.x / designSize.x, pixels.y / designSize.y);
    const Vec2 size = pixels / pixelsPerUnit_;

    if (view) {
        const Vec3 middle = view->ViewportToWorld({0.5f, 0.5f, distance});
        const Vec3 top = view->ViewportToWorld({0.5f, 1, distance});
        // Twice the way from middle to top is the view's height at that distance. A height of 10
        // over 800 canvas units gives a scale of 0.0125.
        PoseInWorld(object(), middle, view->rotation(), 2 * Distance(middle, top) / size.y);
    } else {
        PoseInWorld(object(), {pixels / 2.f, 0}, kIdentity, pixelsPerUnit_);
    }
    uiRect().FixSize(size);
}

void Canvas::LetGoOfView() {
    // A fixed size marks a canvas that was fitted before. Without one the pose is the scene's own
    // and must not be reset.
    if (!uiRect().fixedSize_) return;
    pixelsPerUnit_ = 1;
    object().SetLocalPose(kZero, kIdentity, kOne);
    uiRect().FixSize(std::nullopt);
}

KOVA_TYPE(CanvasGroup, Component) {
    KOVA_PROPERTY(alpha_, SetAlpha);
    KOVA_FIELDS(interactable_, blocksTouches_);
}

KOVA_TYPE(ClipArea, UIElement) { KOVA_FIELDS(radius); }

}  // namespace kova
