#pragma once

#include "engine/ui/UIRect.h"

namespace kova {

enum class Flow { Row, Column, Grid };

/// Lines up its active children. Each keeps its size, except where its anchor stretches: across the flow it then takes
/// the whole breadth, and along it a share of the room that is left. Grid cells are as large as the first child.
class LayoutGroup : public UIElement {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    /// The group that places an object, if any does.
    static Ref<LayoutGroup> Of(const SceneObject& object);

    Flow flow = Flow::Column;
    float spacing = 0;
    Insets padding;
    UIAnchor align = UIAnchor::Center;
    int columns = 0;  ///< Of a grid; 0 is as many as fit.

    bool arranges() const override { return true; }
    void Arrange(int axis) override;
    std::optional<float> PreferredLength(int axis) override;

    void OnActivated() override;

    /// Has the next arrangement look for its members afresh: a child came or went, or was switched on or off.
    void Regroup() { isRegrouping_ = true; }

private:
    friend class UIRect;

    struct Track;

    /// What arranging needs of a member, kept in the order of the members. Laying out a long list again reads these
    /// rather than each row's object and components, and goes to a row's rectangle only where something about it has
    /// changed: its rectangle tells the group of every change but those the group makes itself.
    struct Member {
        Ref<SceneObject> object;
        Vec2 size;      ///< As last read.
        Vec2 placedAt;  ///< The object's local position as last seen, to tell when others have moved it.
        Vec2 start;     ///< Where the group last put it along each axis, in the group's space.
        Vec2 length;
        std::array<bool, 2> isStretched{};
        bool fits = false;    ///< It has a size fitter, which is asked every time: what it fits may have changed.
        bool isRead = false;  ///< Its size and stretch are as kept here.
        std::array<bool, 2> isPut{};  ///< Putting it at the same start and length again would change nothing.
    };

    void OnChildrenChanged() override;

    std::vector<Member>& members();
    void Look();
    void Regather();
    void Read(Member& member) {
        if (!member.isRead) ReadAfresh(member);
    }
    void ReadAfresh(Member& member);
    UIRect& RectOf(const Member& member) const { return *member.object->Get<UIRect>(); }
    float FittedLength(Member& member, int axis) {
        Read(member);
        return member.fits ? FitAndMeasure(member, axis) : member.size[axis];
    }
    float FitAndMeasure(Member& member, int axis);
    float OwnLength(Member& member, int axis) {
        Read(member);
        return member.size[axis];
    }
    void Put(Member& member, int axis, float at, float extent) {
        if (!member.isPut[axis] || member.start[axis] != at || member.length[axis] != extent)
            PutAfresh(member, axis, at, extent);
    }
    void Put(Member& member, const Track& track, float start, float extent);
    void PutAfresh(Member& member, int axis, float at, float extent);
    void LineUp(std::vector<Member>& members, const Track& track, float spare);
    bool FitsWidth(const Member& member) const;
    void MemberChanged(const UIRect& rect, std::uint32_t index);

    bool flowsAlong(int axis) const { return flow == (axis == 0 ? Flow::Row : Flow::Column); }
    int GridLines(int axis, std::vector<Member>& members);
    float Extent(int axis, std::vector<Member>& members);

    std::vector<Member> members_;
    std::uint64_t lookedIn_ = 0;       ///< The layout pass in which the members were last looked at.
    const Member* putting_ = nullptr;  ///< The member that the group is putting in its place.
    bool isRegrouping_ = true;
    bool keeps_ = false;  ///< It is the group that places its members, and can trust what it keeps of them.
};

/// Marks a child of a group as a cell, or takes it out of the group's hands.
class LayoutElement : public UIElement {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    bool isIgnored() const { return isIgnored_; }
    void SetIgnored(bool ignored);

    void OnActivated() override { Regroup(); }
    void OnDeactivated() override { Regroup(); }

private:
    void Regroup() const;

    bool isIgnored_ = false;
};

/// Sizes its rectangle to the label or the group on the same object.
class SizeFitter : public UIElement {
public:
    static void Describe(TypeBuilder<SizeFitter>& type);

    bool width = false;
    bool height = false;
    Vec2 max{kInfinity};

    void Fit(int axis);

    bool arranges() const override { return true; }
    void OnActivated() override;
};

/// Makes its rectangle the largest of a given shape within its parent, or the smallest that covers it.
class AspectFitter : public UIElement {
public:
    static void Describe(TypeBuilder<AspectFitter>& type);

    bool covers = false;

    float aspectRatio() const { return aspectRatio_; }  ///< Width over height.
    void SetAspectRatio(float ratio);

    bool arranges() const override { return true; }
    void Arrange(int axis) override;
    void OnActivated() override { uiRect().RequestLayout(); }

private:
    float aspectRatio_ = 1;
};

}  // namespace kova
