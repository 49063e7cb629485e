#pragma once

#include "engine/ui/Pointer.h"

namespace kova {

class Canvas;
class UIRect;

/// Runs the canvases: hands out touches and keeps layouts up to date.
class UISystem {
public:
    /// The control that was pressed last; none after a press on anything else.
    static Ref<SceneObject> selected();
    static void Select(Ref<SceneObject> object);

    /// The foremost object that catches a touch at this point of the screen.
    static Ref<SceneObject> HitTest(Vec2 screenPoint);

    /// Whether a point of an object could be seen: not faded out, clipped away or behind something that stops touches.
    static bool IsExposed(const SceneObject& object, Vec2 screenPoint);

    /// False when a group above it, or a control on it, is not interactable.
    static bool IsInteractable(const SceneObject& object);

    /// Brings every canvas, group and fitter up to date now. The frame does that twice by itself.
    static void UpdateLayout();

    // For the frame

    static void DispatchTouches();
    /// The canvases that are drawn on their own, back to front.
    static std::vector<Ref<Canvas>> layers();

private:
    friend class Canvas;
    friend class LayoutGroup;
    friend class UIRect;

    /// Counts the calls of `UpdateLayout` while one arranges, and is 0 at any other time. Within one, nothing but
    /// layout runs, and layout moves a rectangle only through its own calls.
    static std::uint64_t layoutPass();
    static void Add(Canvas& canvas);
    static void Remove(Canvas& canvas);
    static void QueueLayout(UIRect& rect);
};

}  // namespace kova
