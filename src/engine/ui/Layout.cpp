#include "engine/ui/Layout.h"

namespace kova {
namespace {

float FittedLength(UIRect& member, int axis) {
    if (const Ref<SizeFitter> fitter = member.Get<SizeFitter>()) fitter->Fit(axis);
    return member.size()[axis];
}

/// Places things in reading order, which runs against Y.
struct Track {
    Rect area;
    int axis;
    float alignment;  ///< 0 is where reading starts.

    float length() const { return area.size()[axis]; }
    float StartOf(float extent) const { return (length() - extent) * alignment; }
    void Put(UIRect& member, float start, float extent) const {
        member.Cover(axis, axis == 0 ? area.x + start : area.max().y - start - extent, extent);
    }
};

/// Spare room goes to the members that stretch. A row that is short of room takes it from those fitted to their text.
void LineUp(const std::vector<Ref<UIRect>>& members, const Track& track, float spacing, float spare) {
    const auto yields = [&](const Ref<UIRect>& member) {
        if (spare >= 0) return member->isStretched(track.axis);
        const Ref<SizeFitter> fitter = member->Get<SizeFitter>();
        return track.axis == 0 && fitter && fitter->width;
    };
    const auto yielding = std::ranges::count_if(members, yields);

    float start = yielding > 0 ? 0 : spare * track.alignment;
    for (const Ref<UIRect>& member : members) {
        const float own = member->isStretched(track.axis) ? 0 : member->size()[track.axis];
        const float length = yields(member) ? std::max(own + spare / yielding, 0.f) : own;
        track.Put(*member, start, length);
        start += length + spacing;
    }
}

}  // namespace

KOVA_ENUM(Flow, Row, Column, Grid);

KOVA_TYPE(LayoutGroup, UIElement) { KOVA_FIELDS(flow, spacing, padding, align, columns); }

Ref<LayoutGroup> LayoutGroup::Of(const SceneObject& object) {
    const Ref<LayoutElement> element = object.Get<LayoutElement>();
    if (!object.parent() || (element && element->isIgnored)) return nullptr;
    return object.parent()->Get<LayoutGroup>();
}

void LayoutGroup::Arrange(int axis) {
    const std::vector<Ref<UIRect>> members = this->members();
    if (members.empty()) return;

    const Vec2 alignment = AnchorArea(align).center();
    const Track track{padding.Shrink(uiRect().rect()), axis, axis == 0 ? alignment.x : 1 - alignment.y};
    const float extent = Extent(axis, members);

    if (flow == Flow::Grid) {
        const int perRow = GridLines(0, members);
        const float cell = members.front()->size()[axis];
        for (int i = 0; i < std::ssize(members); ++i) {
            const int line = axis == 0 ? i % perRow : i / perRow;
            track.Put(*members[i], track.StartOf(extent) + line * (cell + spacing), cell);
        }
    } else if (flowsAlong(axis)) {
        LineUp(members, track, spacing, track.length() - extent);
    } else {
        for (const Ref<UIRect>& member : members) {
            const float length = member->isStretched(axis) ? track.length() : member->size()[axis];
            track.Put(*member, track.StartOf(length), length);
        }
    }
}

std::optional<float> LayoutGroup::PreferredLength(int axis) { return Extent(axis, members()) + padding.total()[axis]; }

void LayoutGroup::OnChildrenChanged() {
    if (isLive()) uiRect().RequestLayout();
}

std::vector<Ref<UIRect>> LayoutGroup::members() const {
    std::vector<Ref<UIRect>> members;
    for (const Ref<SceneObject>& child : object().children()) {
        if (!child->isActive() || child->isDoomed() || !Of(*child)) continue;
        if (const Ref<UIRect> rect = child->Get<UIRect>()) members.push_back(rect);
    }
    return members;
}

int LayoutGroup::GridLines(int axis, const std::vector<Ref<UIRect>>& members) const {
    const float room = uiRect().size().x - padding.total().x + spacing;
    const int perRow = std::max(columns > 0 ? columns : FloorToInt(room / (members.front()->size().x + spacing)), 1);
    return axis == 0 ? perRow : (int(members.size()) + perRow - 1) / perRow;
}

/// What the members need along an axis, leaving out those that stretch.
float LayoutGroup::Extent(int axis, const std::vector<Ref<UIRect>>& members) const {
    if (members.empty()) return 0;
    if (flow == Flow::Grid)
        return GridLines(axis, members) * (FittedLength(*members.front(), axis) + spacing) - spacing;

    float sum = spacing * (members.size() - 1);
    float largest = 0;
    for (const Ref<UIRect>& member : members) {
        const float length = member->isStretched(axis) ? 0 : FittedLength(*member, axis);
        sum += length;
        largest = std::max(largest, length);
    }
    return flowsAlong(axis) ? sum : largest;
}

KOVA_TYPE(LayoutElement, UIElement) { KOVA_FIELDS(isIgnored); }

KOVA_TYPE(SizeFitter, UIElement) { KOVA_FIELDS(width, height, max); }

void SizeFitter::Fit(int axis) {
    if (!isLive() || !(axis == 0 ? width : height)) return;

    for (const Ref<UIElement>& element : GetAll<UIElement>()) {
        if (const std::optional<float> length = element->PreferredLength(axis)) {
            Vec2 size = uiRect().size();
            size[axis] = std::min(*length, max[axis]);
            return uiRect().SetSize(size);
        }
    }
}

KOVA_TYPE(AspectFitter, UIElement) {
    KOVA_FIELDS(covers);
    KOVA_PROPERTY(aspectRatio_, SetAspectRatio);
}

void AspectFitter::SetAspectRatio(float ratio) {
    aspectRatio_ = ratio;
    uiRect().RequestLayout();
}

void AspectFitter::Arrange(int axis) {
    const Ref<UIRect> parent = uiRect().parentRect();
    if (!parent || !(aspectRatio_ > 0)) return;

    const Vec2 room = parent->size();
    const float height = covers ? std::max(room.y, room.x / aspectRatio_) : std::min(room.y, room.x / aspectRatio_);
    uiRect().SetSize({height * aspectRatio_, height});
}

}  // namespace kova
