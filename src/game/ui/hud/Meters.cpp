/*
 * Drives the HUD's slot meters and energy bar. A meter clones or destroys slots to match its
 * maximum and repaints them when its value or maximum changes; setting the same number again does
 * nothing. The energy bar maps its input onto the slider's range and runs one warning flash at a
 * time.
 */
#include "game/ui/hud/Meters.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/framework/helpers/MathHelper.h"

namespace kova {

KOVA_TYPE(ValueMeterSlot, Component) { KOVA_FIELDS(image, spriteFilled, spriteEmpty); }

void ValueMeterSlot::SetFilled(bool filled) {
    filled_ = filled;
    image->SetSprite(filled ? spriteFilled : spriteEmpty);
}

KOVA_TYPE(ValueMeter, Component) { KOVA_FIELDS(slotTemplate, slotContainer); }

void ValueMeter::SetValue(int value) {
    if (std::exchange(value_, value) != value) Refill();
}

void ValueMeter::SetMaxValue(int maxValue) {
    if (std::exchange(maxValue_, maxValue) == maxValue) return;

    while (std::ssize(slots_) < maxValue) slots_.push_back(Instantiate(slotTemplate, {.parent = slotContainer}));
    // A negative maximum counts as 0 here and empties the row.
    while (std::ssize(slots_) > std::max(maxValue, 0)) {
        slots_.back()->object().Destroy();
        slots_.pop_back();
    }
    Refill();
}

void ValueMeter::Refill() {
    // A value above the slot count fills them all, and one of 0 or less fills none.
    for (int i = 0; i < std::ssize(slots_); ++i) slots_[i]->SetFilled(i < value_);
}

KOVA_TYPE(EnergySlider, Component) {
    KOVA_FIELDS(slider, rangeMin, rangeMax, energyInsufficientIndicator, energyInsufficientIndicatorTweenDuration,
                energyInsufficientIndicatorTweenAlpha);
}

void EnergySlider::SetValue(float value) { slider->SetValue(MathHelper::Map(value, 0, 1, rangeMin, rangeMax)); }

void EnergySlider::DisplayEnergyInsufficientIndicator() {
    constexpr int kPasses = 4;
    // A repeated request restarts the flash instead of running two on the same image.
    flash_.Kill();
    energyInsufficientIndicator->object().SetActive(true);
    flash_ = Tween::Fade(energyInsufficientIndicator, energyInsufficientIndicatorTweenAlpha,
                         energyInsufficientIndicatorTweenDuration)
                 .From(0)
                 .Eased(Ease::Flash)
                 .Looped(kPasses, LoopStyle::BackAndForth)
                 .InRealTime()
                 .OnComplete(this, &EnergySlider::HideIndicator);
}

void EnergySlider::HideIndicator() {
    // Also reached from OnDeactivated in mid-flash, so the tween is stopped before the alpha is
    // cleared.
    flash_.Kill();
    energyInsufficientIndicator->SetAlpha(0);
    energyInsufficientIndicator->object().SetActive(false);
}

}  // namespace kova
