#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Label;
class ValueMeter;

/// Writes 0..1 as a percentage, and fills that share of `slotCount` slots.
void ShowProgress(float progress, Label& text, ValueMeter& meter, int slotCount);

/// Shows a fraction as a percentage and as a row of slots.
class ProgressMeter : public Component {
public:
    static void Describe(TypeBuilder<ProgressMeter>& type);

    Ref<Label> textProgress;
    Ref<ValueMeter> progressMeter;
    int progressMeterMaxValue = 10;

    float progress() const { return progress_; }
    void SetProgress(float progress);

    void OnFirstFrame() override { SetProgress(0); }

private:
    float progress_ = 0;
};

}  // namespace kova
