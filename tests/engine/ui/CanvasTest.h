/*
 * Gives interface tests a canvas, shorthand for building rectangles on it, and simulated fingers.
 * Rectangles come from numbers with AddRect or from content values with AddChild, and OnScreen
 * reads them back in whole units for comparison. The finger helpers step a frame after each input,
 * so the interface has handled one before the next arrives.
 */
#pragma once

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "support/EngineTest.h"

namespace kova {

/// A screen canvas on which, at the usual screen size, one unit is one pixel.
class CanvasTest : public EngineTest {
public:
    /// An object that covers `area` of its parent, measured from the parent's lower left corner.
    Ref<SceneObject> AddRect(Rect area, Ref<SceneObject> parent = {}) {
        const Ref<SceneObject> object = SceneObject::Create("Widget", parent ? parent : Ref(canvas->object()));
        const Ref<UIRect> rect = object->Add<UIRect>();
        // Anchored to a single point, the rectangle doesn't stretch, so its size is the area's own
        // and its position the area's centre: {100, 200, 50, 50} goes to (125, 225).
        rect->SetAnchors(AnchorArea(UIAnchor::BottomLeft));
        rect->SetSize(area.size());
        rect->SetAnchoredPosition(area.center());
        return object;
    }

    template <class T>
    Ref<T> Add(Rect area, Ref<SceneObject> parent = {}) {
        return AddRect(area, parent)->Add<T>();
    }

    /// A child whose rectangle is written as in content.
    static Ref<UIRect> AddChild(SceneObject& parent, std::vector<Value::Member> fields) {
        // Fields are read while the component is being added; those not named keep their defaults.
        return SceneObject::Create("Child", parent)->Add<UIRect>([&](UIRect& rect) {
            ReadValue(Value::Map(fields), TypedOf(rect));
        });
    }

    static Rect OnScreen(const Component& widget) {
        const auto corners = widget.Get<UIRect>()->worldCorners();
        // Rounding hides small float errors, so comparisons can be exact.
        const Vec2 min = glm::round(Vec2(corners[0]));
        const Vec2 size = glm::round(Vec2(corners[2] - corners[0]));
        return {min.x, min.y, size.x, size.y};
    }

    void Press(Vec2 point, int finger = 0) {
        Input::PressFinger(finger, point);
        Step();
    }
    void Move(Vec2 point, int finger = 0) {
        Input::MoveFinger(finger, point);
        Step();
    }
    void Lift(int finger = 0) {
        Input::LiftFinger(finger);
        Step();
    }
    void Tap(Vec2 point) {
        Press(point);
        Lift();
    }
    void Drag(Vec2 from, Vec2 to, int frames) {
        Press(from);
        // Starts at 1, since Press has already put the finger at the start; with 4 frames it moves
        // by quarters and ends exactly on the target. With 0 frames it is lifted where it was
        // pressed.
        for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, float(i) / frames));
        Lift();
    }

    Ref<Canvas> canvas = Place<Canvas>();
};

inline Value Pair(double x, double y) { return Value::List({x, y}); }

// GoogleTest calls this to print a Rect when a comparison fails.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("[{}, {}, {} x {}]", rect.x, rect.y, rect.width, rect.height);
}

}  // namespace kova
