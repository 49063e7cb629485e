/*
 * Turns a fraction into a percentage label and a matching number of filled slots.
 */
#include "game/ui/hud/ProgressMeter.h"

#include "engine/ui/Label.h"
#include "game/ui/hud/Meters.h"

namespace kova {

KOVA_TYPE(ProgressMeter, Component) { KOVA_FIELDS(textProgress, progressMeter, progressMeterMaxValue); }

// Does not clamp, so callers pass 0..1. With 10 slots, 0.36 writes 36% and fills 4.
void ShowProgress(float progress, Label& text, ValueMeter& meter, int slotCount) {
    text.SetText(fmt::format("{}%", RoundToInt(progress * 100)));
    if (meter.maxValue() != slotCount) meter.SetMaxValue(slotCount);
    meter.SetValue(RoundToInt(progress * float(slotCount)));
}

void ProgressMeter::SetProgress(float progress) {
    progress_ = Clamp01(progress);
    ShowProgress(progress_, *textProgress, *progressMeter, progressMeterMaxValue);
}

}  // namespace kova
