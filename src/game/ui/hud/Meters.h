#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kova {

class Image;
class Slider;
class Sprite;

class ValueMeterSlot : public Component {
public:
    static void Describe(TypeBuilder<ValueMeterSlot>& type);

    Ref<Image> image;
    Asset<Sprite> spriteFilled;
    Asset<Sprite> spriteEmpty;

    bool filled() const { return filled_; }
    void SetFilled(bool filled);

private:
    bool filled_ = false;
};

/// Shows a whole number as a row of slots, the first `value` of them filled.
class ValueMeter : public Component {
public:
    static void Describe(TypeBuilder<ValueMeter>& type);

    Ref<ValueMeterSlot> slotTemplate;
    Ref<SceneObject> slotContainer;

    int value() const { return value_; }
    void SetValue(int value);
    int maxValue() const { return maxValue_; }
    void SetMaxValue(int maxValue);
    const std::vector<Ref<ValueMeterSlot>>& slots() const { return slots_; }

private:
    void Refill();

    int value_ = 0;
    int maxValue_ = 0;
    std::vector<Ref<ValueMeterSlot>> slots_;
};

/// An energy bar, which flashes when a button asks for more than there is.
class EnergySlider : public Component {
public:
    static void Describe(TypeBuilder<EnergySlider>& type);

    Ref<Slider> slider;
    float rangeMin = 0;  ///< The slider's value for no energy.
    float rangeMax = 1;
    Ref<Image> energyInsufficientIndicator;
    float energyInsufficientIndicatorTweenDuration = 0.2f;
    float energyInsufficientIndicatorTweenAlpha = 0.7f;

    void SetValue(float value);  ///< 0..1.
    void DisplayEnergyInsufficientIndicator();

    void OnDeactivated() override { HideIndicator(); }

private:
    void HideIndicator();

    Tween flash_;
};

}  // namespace kova
