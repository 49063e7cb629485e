/*
 * Keeps an on/off state, shows it through two objects and lets a group hold one toggle on. Taps
 * and code go through SetIsOn, which may refuse; Change applies a state unconditionally, and so
 * can switch rivals off.
 */
#include "engine/ui/Toggle.h"

namespace kova {

KOVA_TYPE(ToggleGroup, Component) { KOVA_FIELDS(allowsNone); }

KOVA_TYPE(Toggle, Control) {
    KOVA_FIELDS(whenOn, whenOff, onValueChanged);
    KOVA_PROPERTY(isOn_, SetIsOn);
    KOVA_PROPERTY(group_, SetGroup);
    KOVA_METHODS(SetIsOn);
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == isOn_) return;
    if (!isOn && isLive() && group_ && !group_->allowsNone) return;
    Change(isOn);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (group_) std::erase(group_->toggles_, Ref(this));
    group_ = group;
    if (!group_) return;

    std::erase_if(group_->toggles_, [](const Ref<Toggle>& toggle) { return !toggle; });
    group_->toggles_.push_back(this);
    if (isOn_) SwitchOthersOff();
}

void Toggle::OnActivated() {
    // Joining again enters it in the group's list; SetGroup erases the old entry first, so there
    // is no duplicate.
    SetGroup(group_);
    ShowState();
}

void Toggle::OnTap(const Pointer&) {
    if (!isUsable()) return;
    PlaySound();
    SetIsOn(!isOn_);
}

void Toggle::Change(bool isOn) {
    isOn_ = isOn;
    if (isOn) SwitchOthersOff();
    ShowState();
    onValueChanged(isOn);
}

void Toggle::SwitchOthersOff() {
    if (!group_) return;
    // Goes through a copy, since a listener called by Change may regroup toggles and alter the
    // list.
    for (const Ref<Toggle>& other : std::vector(group_->toggles_)) {
        if (other && other != this && other->isOn_) other->Change(false);
    }
}

void Toggle::ShowState() const {
    if (whenOn) whenOn->SetActive(isOn_);
    if (whenOff) whenOff->SetActive(!isOn_);
}

}  // namespace kova
