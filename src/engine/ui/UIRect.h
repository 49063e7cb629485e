#pragma once

#include <array>
#include <optional>

#include "engine/scene/Component.h"

namespace kova {

class Camera;

class Canvas;
class LayoutGroup;

/// Where a rectangle hangs in its parent: on one of nine points, along an edge or a middle line, or all over it.
enum class UIAnchor {
    Auto,  ///< `Center` when it has a size, else `Fill`.
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopEdge,
    BottomEdge,
    LeftEdge,
    RightEdge,
    Across,   ///< The full width, at half height.
    Upright,  ///< The full height, at half width.
    Fill,
};

/// The part of the parent that an anchor stands for, as fractions from its lower left corner.
Rect AnchorArea(UIAnchor anchor);

/// Distances from the four edges. In content: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    static void Describe(TypeBuilder<Insets>& type);

    Vec2 total() const { return {left + right, top + bottom}; }
    Rect Shrink(Rect rect) const;

    float left = 0, top = 0, right = 0, bottom = 0;
};

/// An object's rectangle on a canvas. Y is up, and the object's position is the rectangle's pivot: moving the object
/// and setting the anchored position are the same thing. Widgets on an object without one get one that fills the
/// parent.
class UIRect : public Component {
public:
    static void Describe(TypeBuilder<UIRect>& type);

    Rect rect();  ///< In the object's own space.
    Vec2 size() { return rect().size(); }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, size().y}); }
    void SetHeight(float height) { SetSize({size().x, height}); }

    /// The pivot's offset from its anchor.
    Vec2 anchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    Rect anchors();  ///< See `AnchorArea`.
    void SetAnchors(Rect anchors);
    Vec2 pivot();  ///< 0..1; the middle of the anchor area unless content gives one.
    void SetPivot(Vec2 pivot);
    bool isStretched(int axis) { return anchors().size()[axis] > 0; }

    /// Sizes and moves it so that along one axis it covers this stretch of its parent's space.
    void Cover(int axis, float start, float length);

    std::array<Vec3, 4> worldCorners();  ///< Lower left, upper left, upper right, lower right.

    /// Where a point of the screen lies on the rectangle's plane; nothing when that plane is behind the camera.
    std::optional<Vec3> ScreenToWorld(Vec2 screenPoint) const;
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;
    Vec2 screenCenter() { return LocalToScreen(rect().center()); }
    bool ContainsScreenPoint(Vec2 screenPoint);
    /// The same, where its canvas's view camera is known already (none for a screen canvas): a search over many
    /// rectangles of one canvas asks it once.
    bool ContainsScreenPoint(Vec2 screenPoint, const Camera* view);

    Ref<UIRect> parentRect() const;  ///< The nearest one above it.

    /// Has the groups and fitters at and around it run again at the next layout.
    void RequestLayout();

    void OnCreate() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class Canvas;
    friend class LayoutGroup;
    friend class UISystem;

    void OnAncestryChanged() override;

    const Camera* viewCamera() const;
    std::optional<Vec3> ScreenToWorld(Vec2 screenPoint, const Camera* view) const;
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Camera* view) const;

    void Refresh();
    void Place();
    void Resize(Vec2 size);
    void FixSize(std::optional<Vec2> size);
    void Arrange(int axis);
    void MarkForArranging();
    Rect Span();
    bool arranges() const;
    void TellGroup();
    void TellGroupOfMembership();

    UIAnchor anchor_ = UIAnchor::Auto;
    std::optional<Rect> anchors_;  ///< In place of `anchor_`.
    std::optional<Vec2> pivot_;
    Vec2 at_;
    Vec2 size_;      ///< Counts along axes that are not stretched.
    Insets margin_;  ///< Counts along stretched axes only.

    Rect rect_;
    Vec2 slack_;  ///< Along stretched axes: what `SetSize` has added to the span.
    Vec2 anchorPoint_;
    Vec2 placedAt_;  ///< The local position last written, to tell when others have moved the object.
    Ref<SceneObject> placedIn_;
    std::optional<Vec2> fixedSize_;  ///< A canvas that covers the screen owns its size and pose.
    bool isPlaced_ = false;
    bool awaitsLayout_ = false;
    // Per axis. Layout goes down only where something has changed, so that a long list whose rows keep their sizes
    // costs one look at each row rather than an arrangement of everything in it.
    std::array<bool, 2> needsArranging_{true, true};  ///< Its size, its parent's or its members' have changed.
    std::array<bool, 2> hasChangesBelow_{};           ///< Some rectangle below it needs arranging.
    // The group that keeps what it needs of this rectangle, and where: it is told when that changes.
    Ref<LayoutGroup> group_;
    std::uint32_t memberIndex_ = 0;
};

/// The base of components that live in a rectangle.
class UIElement : public Component {
public:
    static void Describe(TypeBuilder<UIElement>& type);

    UIRect& uiRect() const;

    void OnCreate() override { uiRect(); }

    /// Sizes or places things along one axis. Layout does all widths, then all heights.
    virtual void Arrange(int /*axis*/) {}
    /// Whether `Arrange` does anything, so that a new size calls for a layout.
    virtual bool arranges() const { return false; }
    /// The length that it would like along an axis, if it cares.
    virtual std::optional<float> PreferredLength(int /*axis*/) { return std::nullopt; }

private:
    mutable Ref<UIRect> uiRect_;
};

/// Goes through an object's elements, by index and without a list of them, until `visit` returns true: layout does
/// this for thousands of objects.
template <class Visit>
void VisitElements(const SceneObject& object, Visit&& visit) {
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        const auto element = detail::Narrow<UIElement>(detail::FilterFor<UIElement>().Match(components[i]));
        if (element && visit(*element)) return;
    }
}

}  // namespace kova
