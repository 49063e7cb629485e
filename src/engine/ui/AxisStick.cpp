/*
 * Turns a finger's drag into two values in a map that all sticks share and Axis reads by name. The
 * first finger accepted owns the stick until it lifts or the stick is deactivated, and either sets
 * both axes and the knob back to zero.
 */
#include "engine/ui/AxisStick.h"

#include "engine/ui/UISystem.h"

namespace kova {
namespace {

AppState<std::map<std::string, float, std::less<>>> axisValues;

}  // namespace

KOVA_TYPE(AxisStick, UIElement) { KOVA_FIELDS(horizontalAxis, verticalAxis, range, knob); }

float AxisStick::Axis(std::string_view name) {
    const auto found = axisValues->find(name);
    return found == axisValues->end() ? 0 : found->second;
}

void AxisStick::OnDeactivated() {
    // Only a held stick writes zeros, so switching off an idle one leaves alone another that uses
    // the same axes.
    if (std::exchange(finger_, std::nullopt)) Deflect({});
}

void AxisStick::OnPress(const Pointer& pointer) {
    if (!finger_ && UISystem::IsInteractable(object())) finger_ = pointer.id;
}

void AxisStick::OnRelease(const Pointer& pointer) {
    if (finger_ != pointer.id) return;
    finger_.reset();
    Deflect({});
}

void AxisStick::OnDrag(const Pointer& pointer) {
    const std::optional<Vec2> from = uiRect().ScreenToLocal(pointer.pressPosition);
    const std::optional<Vec2> to = uiRect().ScreenToLocal(pointer.position);
    // The length is limited, not each axis: with a range of 70, a drag of (70, 70) gives about
    // (0.71, 0.71).
    if (finger_ == pointer.id && from && to) Deflect(ClampLength((*to - *from) / range, 1));
}

void AxisStick::Deflect(Vec2 axes) {
    (*axisValues)[horizontalAxis] = axes.x;
    (*axisValues)[verticalAxis] = axes.y;
    if (knob) knob->SetAnchoredPosition(axes * range);
}

}  // namespace kova
