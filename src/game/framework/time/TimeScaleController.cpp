/*
 * Chooses between scaled and unscaled frame time for whoever asks, and tells listeners when the
 * mode is written.
 */
#include "game/framework/time/TimeScaleController.h"

namespace kova {

KOVA_ENUM(TimeScaleController::UpdateMode, Normal, UnscaledTime);

KOVA_TYPE(TimeScaleController, Component) {
    KOVA_FIELDS(setDeltatImeToZeroWhenTimeScaleIsZero);
    KOVA_PROPERTY(updateMode_, SetUpdateMode);
}

float TimeScaleController::deltaTime() const {
    if (updateMode_ == UpdateMode::Normal) return Time::delta();
    // Only a scale of exactly zero counts as a pause; at 0.01 the full unscaled time is still
    // returned.
    if (setDeltatImeToZeroWhenTimeScaleIsZero && Time::scale() == 0) return 0;
    return Time::unscaledDelta();
}

void TimeScaleController::SetUpdateMode(UpdateMode mode) {
    updateMode_ = mode;
    UpdateModeChangedEvent(mode);
}

}  // namespace kova
