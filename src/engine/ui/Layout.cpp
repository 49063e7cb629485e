#include "engine/ui/Layout.h"

#include "engine/ui/UISystem.h"

namespace kova {

/// Places things in reading order, which runs against Y.
struct LayoutGroup::Track {
    Rect area;
    int axis;
    float alignment;  ///< 0 is where reading starts.

    float length() const { return area.size()[axis]; }
    float StartOf(float extent) const { return (length() - extent) * alignment; }
    /// Where something put at `start` in reading order begins in the group's space.
    float At(float start, float extent) const { return axis == 0 ? area.x + start : area.max().y - start - extent; }
};

KOVA_ENUM(Flow, Row, Column, Grid);

KOVA_TYPE(LayoutGroup, UIElement) { KOVA_FIELDS(flow, spacing, padding, align, columns); }

Ref<LayoutGroup> LayoutGroup::Of(const SceneObject& object) {
    const Ref<LayoutElement> element = object.Get<LayoutElement>();
    if (!object.parent() || (element && element->isIgnored())) return nullptr;
    return object.parent()->Get<LayoutGroup>();
}

void LayoutGroup::Arrange(int axis) {
    std::vector<Member>& members = this->members();
    if (members.empty()) return;

    const Vec2 alignment = AnchorArea(align).center();
    const Track track{padding.Shrink(uiRect().rect()), axis, axis == 0 ? alignment.x : 1 - alignment.y};
    const float extent = Extent(axis, members);

    if (flow == Flow::Grid) {
        const int perRow = GridLines(0, members);
        const float cell = OwnLength(members.front(), axis);
        for (int i = 0; i < std::ssize(members); ++i) {
            const int line = axis == 0 ? i % perRow : i / perRow;
            Put(members[i], track, track.StartOf(extent) + line * (cell + spacing), cell);
        }
    } else if (flowsAlong(axis)) {
        LineUp(members, track, track.length() - extent);
    } else {
        for (Member& member : members) {
            Read(member);
            const float length = member.isStretched[axis] ? track.length() : member.size[axis];
            Put(member, track, track.StartOf(length), length);
        }
    }
}

std::optional<float> LayoutGroup::PreferredLength(int axis) { return Extent(axis, members()) + padding.total()[axis]; }

void LayoutGroup::OnActivated() {
    Regroup();
    uiRect().RequestLayout();
}

void LayoutGroup::OnChildrenChanged() {
    Regroup();
    if (isLive()) uiRect().RequestLayout();
}

/// The members in order, with what is kept of them.
std::vector<LayoutGroup::Member>& LayoutGroup::members() {
    const std::uint64_t pass = UISystem::layoutPass();
    if (!isRegrouping_ && (pass == 0 || pass != lookedIn_)) Look();
    lookedIn_ = pass;
    if (isRegrouping_) Regather();
    return members_;
}

/// What is kept of a member holds but where its object has been moved by others, switched off or doomed since the
/// group last looked: a look at each object's switches and position, which lie close together at its start.
void LayoutGroup::Look() {
    for (Member& member : members_) {
        const SceneObject* object = member.object.get();
        if (!object || !object->isActive() || object->isDoomed()) {
            isRegrouping_ = true;
            return;
        }
        if (Vec2(object->localPosition()) != member.placedAt) {
            member.isRead = false;
            member.isPut = {};
        }
    }
}

void LayoutGroup::Regather() {
    members_.clear();
    keeps_ = true;
    for (const Ref<SceneObject>& child : object().children()) {
        if (!child->isActive() || child->isDoomed()) continue;
        const Ref<LayoutGroup> group = Of(*child);
        const Ref<UIRect> rect = group ? child->Get<UIRect>() : nullptr;
        if (!rect) continue;
        // Where another group on the same object places the members, their rectangles tell that one of changes.
        if (group != *this) {
            keeps_ = false;
        } else {
            rect->group_ = *this;
            rect->memberIndex_ = std::uint32_t(members_.size());
        }
        members_.push_back({.object = child});
    }
    isRegrouping_ = !keeps_;
}

void LayoutGroup::ReadAfresh(Member& member) {
    UIRect& rect = RectOf(member);
    member.isStretched = {rect.isStretched(0), rect.isStretched(1)};
    member.fits = bool(rect.Get<SizeFitter>());
    member.size = rect.size();
    member.placedAt = Vec2(member.object->localPosition());
    member.isRead = keeps_;
    member.isPut = {};
}

float LayoutGroup::FitAndMeasure(Member& member, int axis) {
    UIRect& rect = RectOf(member);
    if (const Ref<SizeFitter> fitter = rect.Get<SizeFitter>()) fitter->Fit(axis);
    return rect.size()[axis];
}

void LayoutGroup::Put(Member& member, const Track& track, float start, float extent) {
    Put(member, track.axis, track.At(start, extent), extent);
}

void LayoutGroup::PutAfresh(Member& member, int axis, float at, float extent) {
    UIRect& rect = RectOf(member);
    {
        // What it changes itself it keeps here: the rectangle need not tell it.
        putting_ = &member;
        struct Done {
            const Member*& putting;
            ~Done() { putting = nullptr; }
        } done{putting_};
        rect.Cover(axis, at, extent);
    }
    member.size = rect.size();
    member.placedAt = Vec2(member.object->localPosition());
    member.start[axis] = at;
    member.length[axis] = extent;
    member.isPut[axis] = member.isRead;
}

/// Spare room goes to the members that stretch. A row that is short of room takes it from those fitted to their text.
void LayoutGroup::LineUp(std::vector<Member>& members, const Track& track, float spare) {
    const int axis = track.axis;
    const auto yields = [&](Member& member) {
        Read(member);
        return spare >= 0 ? member.isStretched[axis] : axis == 0 && member.fits && FitsWidth(member);
    };
    const auto yielding = std::ranges::count_if(members, yields);

    float start = yielding > 0 ? 0 : spare * track.alignment;
    for (Member& member : members) {
        Read(member);
        const float own = member.isStretched[axis] ? 0 : member.size[axis];
        const float length = yields(member) ? std::max(own + spare / yielding, 0.f) : own;
        Put(member, track, start, length);
        start += length + spacing;
    }
}

bool LayoutGroup::FitsWidth(const Member& member) const {
    const Ref<SizeFitter> fitter = RectOf(member).Get<SizeFitter>();
    return fitter && fitter->width;
}

void LayoutGroup::MemberChanged(const UIRect& rect, std::uint32_t index) {
    if (index >= members_.size()) return;
    Member& member = members_[index];
    if (&member == putting_ || member.object != rect.object()) return;
    member.isRead = false;
    member.isPut = {};
}

int LayoutGroup::GridLines(int axis, std::vector<Member>& members) {
    const float room = uiRect().size().x - padding.total().x + spacing;
    const int perRow =
        std::max(columns > 0 ? columns : FloorToInt(room / (OwnLength(members.front(), 0) + spacing)), 1);
    return axis == 0 ? perRow : (int(members.size()) + perRow - 1) / perRow;
}

/// What the members need along an axis, leaving out those that stretch.
float LayoutGroup::Extent(int axis, std::vector<Member>& members) {
    if (members.empty()) return 0;
    if (flow == Flow::Grid) return GridLines(axis, members) * (FittedLength(members.front(), axis) + spacing) - spacing;

    float sum = spacing * (members.size() - 1);
    float largest = 0;
    for (Member& member : members) {
        Read(member);
        const float length = member.isStretched[axis] ? 0 : FittedLength(member, axis);
        sum += length;
        largest = std::max(largest, length);
    }
    return flowsAlong(axis) ? sum : largest;
}

KOVA_TYPE(LayoutElement, UIElement) {
    // Content that sets it, as a reaction or an animation does, goes through `SetIgnored` too.
    KOVA_PROPERTY(isIgnored_, SetIgnored);
    KOVA_METHODS(SetIgnored);
}

void LayoutElement::SetIgnored(bool ignored) {
    if (ignored == isIgnored_) return;
    isIgnored_ = ignored;
    Regroup();
    // The group closes the gap, or makes room, without waiting for another change.
    if (const Ref<SceneObject> parent = object().parent(); parent && isLive()) {
        if (const Ref<UIRect> rect = parent->Get<UIRect>()) rect->RequestLayout();
    }
}

void LayoutElement::Regroup() const {
    if (const Ref<SceneObject> parent = object().parent()) {
        if (const Ref<LayoutGroup> group = parent->Get<LayoutGroup>()) group->Regroup();
    }
}

KOVA_TYPE(SizeFitter, UIElement) { KOVA_FIELDS(width, height, max); }

void SizeFitter::OnActivated() {
    // A group keeps whether each of its rows is fitted, and must look at this one again.
    if (const Ref<LayoutGroup> group = LayoutGroup::Of(object())) group->Regroup();
    uiRect().RequestLayout();
}

void SizeFitter::Fit(int axis) {
    if (!isLive() || !(axis == 0 ? width : height)) return;

    VisitElements(object(), [&](UIElement& element) {
        const std::optional<float> length = element.PreferredLength(axis);
        if (!length) return false;
        Vec2 size = uiRect().size();
        size[axis] = std::min(*length, max[axis]);
        uiRect().SetSize(size);
        return true;
    });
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
