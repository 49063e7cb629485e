#pragma once

#include "engine/ui/Control.h"

namespace kova {

class Image;

/// A number along a horizontal track. One that is not interactable is a meter.
class Slider : public Control, public DragListener {
public:
    static void Describe(TypeBuilder<Slider>& type);

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Image> fill;                     ///< Its fill amount follows the value.
    Ref<UIRect> handle;                  ///< Travels the width of its parent.
    ReactionList<float> onValueChanged;  ///< Raised for code's changes too.

    float value() const { return value_; }
    void SetValue(float value);
    float fraction() const { return InverseLerp(minValue, maxValue, value_); }
    void SetFraction(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }

    void OnActivated() override { ShowValue(); }
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

private:
    void ShowValue() const;

    float value_ = 0;
};

}  // namespace kova
