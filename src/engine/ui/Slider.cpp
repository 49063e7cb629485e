/*
 * Turns presses and drags along a horizontal track into a number, shown by a fill amount and a
 * handle. Pointer input runs from OnDrag through SetFraction to SetValue, which rounds and clamps,
 * then stores, redraws and reports a changed value.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace kova {

KOVA_TYPE(Slider, Control) {
    KOVA_FIELDS(minValue, maxValue, wholeNumbers, fill, handle, onValueChanged);
    KOVA_PROPERTY(value_, SetValue);
    KOVA_METHODS(SetValue, SetFraction);
}

void Slider::SetValue(float value) {
    value = Clamp(wholeNumbers ? float(RoundToInt(value)) : value, minValue, maxValue);
    // NaN equals nothing, itself included, so it needs its own test.
    if (value == value_ || std::isnan(value)) return;

    value_ = value;
    ShowValue();
    onValueChanged(value);
}

void Slider::OnPress(const Pointer& pointer) {
    Control::OnPress(pointer);
    OnDrag(pointer);
}

void Slider::OnRelease(const Pointer& pointer) {
    if (isPressed()) PlaySound();
    Control::OnRelease(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!isUsable()) return;

    // The handle's anchors are fractions of its parent, so the pointer is measured there too.
    UIRect& track = handle ? *handle->parentRect() : uiRect();
    if (const std::optional<Vec2> point = track.ScreenToLocal(pointer.position)) {
        SetFraction(InverseLerp(track.rect().x, track.rect().max().x, point->x));
    }
}

void Slider::ShowValue() const {
    if (fill) fill->SetFillAmount(fraction());
    if (handle) handle->SetAnchors({fraction(), handle->anchors().y, 0, handle->anchors().height});
}

}  // namespace kova
