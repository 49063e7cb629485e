/*
 * Derives a rectangle from its parent's, its anchors, margins and pivot, and keeps it in step with
 * the object's local position. Reads pass through Refresh, which calls Place when the object was
 * moved or given another parent; Place hands the size to Resize, and a changed size places the
 * children in turn. Layout is separate and deferred: RequestLayout marks and queues, then Arrange
 * walks down one axis at a time along the marks that MarkForArranging left on the ancestors.
 */
#include "engine/ui/UIRect.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UISystem.h"

namespace kova {
namespace {

/// Visits the rectangles that hang in an object's own, looking through children that have none.
template <class Visitor>
void ForEachChildRect(const SceneObject& parent, const Visitor& visit) {
    for (const Ref<SceneObject>& child : parent.children()) {
        if (const Ref<UIRect> rect = child->Get<UIRect>()) {
            visit(*rect);
        } else {
            ForEachChildRect(*child, visit);
        }
    }
}

Value ExpandInsets(const Value& shorthand) {
    const std::vector<Value> given = shorthand.isList() ? shorthand.items() : std::vector{shorthand};
    const std::size_t count = given.size();
    if (count != 1 && count != 2 && count != 4) shorthand.Fail("Insets are one, two or four numbers.");
    // The remainder repeats a short list: [8, 4] gives left 8, top 4, right 8, bottom 4, and a
    // single number goes to all four.
    return Value::Map(
        {{"left", given[0]}, {"top", given[1 % count]}, {"right", given[2 % count]}, {"bottom", given[3 % count]}});
}

}  // namespace

KOVA_ENUM(UIAnchor, Auto, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, TopEdge,
          BottomEdge, LeftEdge, RightEdge, Across, Upright, Fill);

Rect AnchorArea(UIAnchor anchor) {
    switch (anchor) {
        using enum UIAnchor;
        case TopLeft: return {0, 1};
        case Top: return {0.5f, 1};
        case TopRight: return {1, 1};
        case Left: return {0, 0.5f};
        case Right: return {1, 0.5f};
        case BottomLeft: return {0, 0};
        case Bottom: return {0.5f, 0};
        case BottomRight: return {1, 0};
        case TopEdge: return {0, 1, 1, 0};
        case BottomEdge: return {0, 0, 1, 0};
        case LeftEdge: return {0, 0, 0, 1};
        case RightEdge: return {1, 0, 0, 1};
        case Across: return {0, 0.5f, 1, 0};
        case Upright: return {0.5f, 0, 0, 1};
        case Fill: return {0, 0, 1, 1};
        // Center and Auto alike.
        default: return {0.5f, 0.5f};
    }
}

KOVA_TYPE(Insets) {
    KOVA_FIELDS(left, top, right, bottom);
    type.Shorthand(ExpandInsets);
}

Rect Insets::Shrink(Rect rect) const {
    // Y is up, so the bottom inset moves the corner and the top one only takes height: {0, 0, 100,
    // 50} less 10 on each side is {10, 10, 80, 30}.
    return {rect.x + left, rect.y + bottom, rect.width - total().x, rect.height - total().y};
}

KOVA_TYPE(UIRect, Component) {
    KOVA_FIELDS(anchor_, anchors_, pivot_, margin_);
    KOVA_PROPERTY(at_, SetAnchoredPosition);
    KOVA_PROPERTY(size_, SetSize);
    KOVA_METHODS(SetWidth, SetHeight);
}

Rect UIRect::rect() {
    Refresh();
    return rect_;
}

void UIRect::SetSize(Vec2 size) {
    if (size == this->size()) return;
    size_ = size;
    // On a stretched axis the difference is kept rather than the size: 120 asked of a span of 100
    // leaves 20, and when the span grows to 150 the size becomes 170.
    slack_ = size - Span().size();
    Place();
}

Vec2 UIRect::anchoredPosition() {
    Refresh();
    return at_;
}

void UIRect::SetAnchoredPosition(Vec2 position) {
    Refresh();
    at_ = position;
    // Recorded before the object moves, so that Refresh does not take this move for someone
    // else's.
    placedAt_ = anchorPoint_ + at_;
    object().SetLocalPosition({placedAt_, object().localPosition().z});
    TellGroup();
}

Rect UIRect::anchors() {
    // Auto is settled at the first query and stored, so a size set later does not change the
    // anchoring.
    if (anchor_ == UIAnchor::Auto) anchor_ = size_ == Vec2() ? UIAnchor::Fill : UIAnchor::Center;
    return anchors_.value_or(AnchorArea(anchor_));
}

void UIRect::SetAnchors(Rect anchors) {
    // An unset pivot follows the middle of the anchors, so it is pinned before they change.
    pivot_ = pivot();
    anchors_ = anchors;
    slack_ = {};
    Place();
}

Vec2 UIRect::pivot() { return pivot_ ? *pivot_ : anchors().center(); }

void UIRect::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Place();
}

void UIRect::Cover(int axis, float start, float length) {
    Vec2 newSize = size();
    newSize[axis] = length;
    SetSize(newSize);

    Vec2 position = at_;
    // The pivot's place in the parent, less the anchor point: start 10, length 40, pivot 0.5 and
    // anchor point 50 give 30 - 50 = -20.
    position[axis] = start + length * pivot()[axis] - anchorPoint_[axis];
    if (position != at_) SetAnchoredPosition(position);
}

std::array<Vec3, 4> UIRect::worldCorners() {
    const Vec2 min = rect().min();
    const Vec2 max = rect_.max();
    const auto corner = [&](float x, float y) { return object().PointToWorld({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

const Camera* UIRect::viewCamera() const {
    const Ref<Canvas> canvas = GetInParents<Canvas>(Inactive::Include);
    return canvas ? canvas->viewCamera().get() : nullptr;
}

std::optional<Vec3> UIRect::ScreenToWorld(Vec2 screenPoint) const { return ScreenToWorld(screenPoint, viewCamera()); }

std::optional<Vec3> UIRect::ScreenToWorld(Vec2 screenPoint, const Camera* view) const {
    // Without a camera, screen and world coordinates coincide, and the depth is the rectangle's
    // own.
    if (!view) return Vec3(screenPoint, position().z);

    const Ray ray = view->ScreenRay(screenPoint);
    const float distance = Dot(position() - ray.origin, forward()) / Dot(ray.direction, forward());
    // A ray parallel to the plane divides by zero, which gives infinity or NaN; a negative
    // distance lies behind the ray's origin.
    if (!std::isfinite(distance) || distance < 0) return std::nullopt;
    return ray.At(distance);
}

std::optional<Vec2> UIRect::ScreenToLocal(Vec2 screenPoint) const { return ScreenToLocal(screenPoint, viewCamera()); }

std::optional<Vec2> UIRect::ScreenToLocal(Vec2 screenPoint, const Camera* view) const {
    const std::optional<Vec3> point = ScreenToWorld(screenPoint, view);
    const Vec3 scale = object().worldScale();
    if (!point || scale.x == 0 || scale.y == 0) return std::nullopt;
    return Vec2(object().DirectionToLocal(*point - position())) / Vec2(scale);
}

Vec2 UIRect::LocalToScreen(Vec2 localPoint) const {
    const Vec3 point = object().PointToWorld({localPoint, 0});
    const Ref<Canvas> canvas = GetInParents<Canvas>(Inactive::Include);
    return canvas ? canvas->WorldToScreen(point) : Vec2(point);
}

bool UIRect::ContainsScreenPoint(Vec2 screenPoint) { return ContainsScreenPoint(screenPoint, viewCamera()); }

bool UIRect::ContainsScreenPoint(Vec2 screenPoint, const Camera* view) {
    const std::optional<Vec2> point = ScreenToLocal(screenPoint, view);
    return point && rect().Contains(*point);
}

Ref<UIRect> UIRect::parentRect() const {
    const Ref<SceneObject> parent = object().parent();
    return parent ? parent->GetInParents<UIRect>(Inactive::Include) : nullptr;
}

void UIRect::RequestLayout() {
    if (object().isTemplate()) return;
    // Marks even when already queued, since the coming layout descends only where it finds marks.
    MarkForArranging();

    if (const Ref<LayoutGroup> group = LayoutGroup::Of(object())) {
        // A member passes the request up, through nested groups, until a rectangle outside any
        // group queues itself.
        if (const Ref<UIRect> groupRect = group->Get<UIRect>()) groupRect->RequestLayout();
    } else if (!awaitsLayout_ && arranges()) {
        UISystem::QueueLayout(*this);
    }
}

void UIRect::OnCreate() { Refresh(); }

void UIRect::OnActivated() {
    TellGroupOfMembership();
    RequestLayout();
}

void UIRect::OnDeactivated() {
    TellGroupOfMembership();
    RequestLayout();
}

void UIRect::OnAncestryChanged() {
    Place();
    // What was left to arrange below it must be found from its new place.
    if (needsArranging_[0] || needsArranging_[1] || hasChangesBelow_[0] || hasChangesBelow_[1]) MarkForArranging();
}

void UIRect::Refresh() {
    if (!isPlaced_ || placedIn_ != object().parent() || Vec2(object().localPosition()) != placedAt_) Place();
}

void UIRect::Place() {
    // Told first, before the early return in Resize can end the work.
    TellGroup();
    const Rect span = Span();
    const Vec2 anchorPoint = span.min() + span.size() * pivot();
    const Vec3 local = object().localPosition();
    const bool hangs = !fixedSize_ && parentRect();

    if (hangs && isPlaced_ && Vec2(local) != placedAt_) {
        // The object was moved from outside, so the move becomes the new offset. Under the same
        // parent it is measured from the old anchor point: moved to 75 with that point at 50, the
        // offset is 25, and if the point is now 80 the object lands at 105.
        at_ = Vec2(local) - (placedIn_ == object().parent() ? anchorPoint_ : anchorPoint);
    }
    anchorPoint_ = anchorPoint;
    // A rectangle with a fixed size or no parent rectangle keeps the position its object has.
    placedAt_ = hangs ? anchorPoint + at_ : Vec2(local);
    placedIn_ = object().parent();
    if (placedAt_ != Vec2(local)) object().SetLocalPosition({placedAt_, local.z});

    const Vec2 stretched = span.size() + slack_;
    Resize(fixedSize_.value_or(Vec2(isStretched(0) ? stretched.x : size_.x, isStretched(1) ? stretched.y : size_.y)));
}

void UIRect::Resize(Vec2 size) {
    // The pivot is the origin of the object's space: 100 by 40 with pivot (0.5, 1) starts at (-50,
    // -40).
    const Rect rect{-size.x * pivot().x, -size.y * pivot().y, size.x, size.y};
    if (isPlaced_ && rect == rect_) return;

    // Both must be set before the children are placed: they read this rectangle through rect(),
    // which would otherwise start placing it again.
    isPlaced_ = true;
    rect_ = rect;
    ForEachChildRect(object(), [](UIRect& child) {
        child.MarkForArranging();
        child.Place();
    });
    RequestLayout();
}

void UIRect::FixSize(std::optional<Vec2> size) {
    if (size == fixedSize_) return;
    fixedSize_ = size;
    // Makes Resize go through even for an equal rectangle, and keeps Place from reading the
    // current position as a move, so the anchored offset survives.
    isPlaced_ = false;
    Place();
}

void UIRect::Arrange(int axis) {
    // The marks stay on an inactive object, so the work is still found once it is active.
    if (!object().isActiveInScene()) return;
    // Cleared before the elements run, so that a mark set while they arrange is not lost.
    needsArranging_[axis] = false;
    // A rectangle that needs arranging marks the one above it, so that where none below it is marked, before or while
    // its own components arrange, there is nothing to look for among its children.
    bool hasChangesBelow = std::exchange(hasChangesBelow_[axis], false);

    // A group has already fitted its members, and may have had to squeeze them.
    if (const Ref<SizeFitter> fitter = Get<SizeFitter>(); fitter && !LayoutGroup::Of(object())) fitter->Fit(axis);
    VisitElements(object(), [axis](UIElement& element) {
        if (element.isLive()) element.Arrange(axis);
        // False keeps the visit going, so that each element gets its turn.
        return false;
    });
    if (!hasChangesBelow && !hasChangesBelow_[axis]) return;
    ForEachChildRect(object(), [axis](UIRect& child) {
        if (child.needsArranging_[axis] || child.hasChangesBelow_[axis]) child.Arrange(axis);
    });
}

void UIRect::MarkForArranging() {
    needsArranging_ = {true, true};
    // Stops at the first ancestor marked on both axes, relying on those above it being marked
    // already. This keeps repeated requests cheap.
    for (Ref<UIRect> above = parentRect(); above && !(above->hasChangesBelow_[0] && above->hasChangesBelow_[1]);
         above = above->parentRect()) {
        above->hasChangesBelow_ = {true, true};
    }
}

void UIRect::TellGroup() {
    if (group_) group_->MemberChanged(*this, memberIndex_);
}

void UIRect::TellGroupOfMembership() {
    if (const Ref<LayoutGroup> group = LayoutGroup::Of(object())) group->Regroup();
}

bool UIRect::arranges() const {
    bool any = false;
    // The assignment is also the result, so the search ends at the first element that arranges.
    VisitElements(object(), [&](const UIElement& element) { return any = element.arranges(); });
    return any;
}

/// The anchor area in the parent's space, less the margins.
Rect UIRect::Span() {
    const Ref<UIRect> parent = parentRect();
    if (!parent) return {};

    const Rect room = parent->rect();
    const Rect share = anchors();
    const Rect span{room.x + room.width * share.x, room.y + room.height * share.y, room.width * share.width,
                    room.height * share.height};
    Insets margin = margin_;
    // On an axis that is not stretched the span is 0 long, and margins of 10 would make it -20.
    if (share.width == 0) margin.left = margin.right = 0;
    if (share.height == 0) margin.top = margin.bottom = 0;
    return margin.Shrink(span);
}

KOVA_TYPE(UIElement, Component) {}

UIRect& UIElement::uiRect() const {
    // Found or added on first use, then kept, so elements of one object share its rectangle.
    if (!uiRect_) uiRect_ = object().GetOrAdd<UIRect>();
    return *uiRect_;
}

}  // namespace kova
