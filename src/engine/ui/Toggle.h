#pragma once

#include "engine/ui/Control.h"

namespace kova {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    static void Describe(TypeBuilder<ToggleGroup>& type);

    bool allowsNone = false;  ///< Otherwise the toggle that is on cannot be switched off, only replaced.

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> toggles_;
};

/// A switch, a check box or a tab.
class Toggle : public Control {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    Ref<SceneObject> whenOn;
    Ref<SceneObject> whenOff;
    /// Raised for code's changes too. In a group, the toggle that goes off reports first.
    ReactionList<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool isOn);

    Ref<ToggleGroup> group() const { return group_; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnActivated() override;
    void OnTap(const Pointer& pointer) override;

private:
    void Change(bool isOn);
    void SwitchOthersOff();
    void ShowState() const;

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace kova
