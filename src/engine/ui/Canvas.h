#pragma once

#include "engine/ui/UIRect.h"

namespace kova {

class Camera;

enum class CanvasMode {
    Screen,  ///< Over everything. World units are screen pixels.
    Camera,  ///< Fills its camera's view at some distance, so that models can stand in front of it.
    World,   ///< Stands in the scene like any object.
};

/// The root of a tree of widgets, which are drawn in hierarchy order. A canvas inside another is just a rectangle,
/// unless its sort order lifts it out of its place.
class Canvas : public UIElement {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    CanvasMode mode = CanvasMode::Screen;
    Ref<Camera> camera;  ///< The main camera when left out.
    float distance = 10;
    Vec2 designSize{1280, 720};  ///< Always fits; a screen of another shape gives more room along one axis.
    int sortOrder = 0;           ///< Higher is in front.

    Canvas& root();
    bool isLayer() { return &root() == this || sortOrder != 0; }
    Ref<Camera> viewCamera();  ///< None for a screen canvas.
    float pixelsPerUnit() { return root().pixelsPerUnit_; }

    Vec2 WorldToScreen(Vec3 worldPoint);
    Ray ScreenRay(Vec2 screenPoint);

    void OnCreate() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class UISystem;

    void OnAncestryChanged() override;
    void FitToView();
    void LetGoOfView();

    Ref<Canvas> root_;
    float pixelsPerUnit_ = 1;
};

/// Fades, locks or ghosts everything below it.
class CanvasGroup : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

    /// Controls in a group that is not interactable still stop touches, but ignore them.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    /// Touches pass through a group that doesn't block them.
    bool blocksTouches() const { return blocksTouches_; }
    void SetBlocksTouches(bool blocks) { blocksTouches_ = blocks; }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksTouches_ = true;
};

/// Shows its children, and lets them be touched, only within its own rectangle.
class ClipArea : public UIElement {
public:
    static void Describe(TypeBuilder<ClipArea>& type);

    float radius = 0;  ///< Of the corners; a large one makes a disc.
};

}  // namespace kova
