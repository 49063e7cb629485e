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

    void OnActivated() override { uiRect().RequestLayout(); }

private:
    void OnChildrenChanged() override;

    std::vector<Ref<UIRect>> members() const;
    bool flowsAlong(int axis) const { return flow == (axis == 0 ? Flow::Row : Flow::Column); }
    int GridLines(int axis, const std::vector<Ref<UIRect>>& members) const;
    float Extent(int axis, const std::vector<Ref<UIRect>>& members) const;
};

/// Marks a child of a group as a cell, or takes it out of the group's hands.
class LayoutElement : public UIElement {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    bool isIgnored = false;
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
    void OnActivated() override { uiRect().RequestLayout(); }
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
