#include "game/ui/hud/ProgressMeter.h"

#include "engine/ui/Label.h"
#include "game/ui/hud/Meters.h"

namespace kova {

KOVA_TYPE(ProgressMeter, Component) { KOVA_FIELDS(textProgress, progressMeter, progressMeterMaxValue); }

void ProgressMeter::OnFirstFrame() {
    if (progressMeter->maxValue() != progressMeterMaxValue) progressMeter->SetMaxValue(progressMeterMaxValue);
    SetProgress(0);
}

void ProgressMeter::SetProgress(float progress) {
    progress_ = Clamp01(progress);
    textProgress->SetText(fmt::format("{}%", RoundToInt(progress_ * 100)));
    progressMeter->SetValue(RoundToInt(progress_ * float(progressMeterMaxValue)));
}

}  // namespace kova
