/*
 * Shows the load's progress as a text and on a meter. Activation and each update let the base
 * class go first, then pass through SetProgress, which keeps the value within 0 to 1.
 */
#include "game/ui/menus/SceneLoadingViewController.h"

#include "engine/ui/Label.h"
#include "game/ui/hud/Meters.h"
#include "game/ui/hud/ProgressMeter.h"

namespace kova {

KOVA_TYPE(SceneLoadingViewController, SceneTransitionController) {
    KOVA_FIELDS(textProgress, progressMeter, progressMeterMaxValue);
}

void SceneLoadingViewController::SetProgress(float progress) {
    progress_ = Clamp01(progress);
    ShowProgress(progress_, *textProgress, *progressMeter, progressMeterMaxValue);
}

void SceneLoadingViewController::UpdateLoadingProgress(float progress) {
    SceneTransitionController::UpdateLoadingProgress(progress);
    SetProgress(progress);
}

void SceneLoadingViewController::ActivateView() {
    SceneTransitionController::ActivateView();
    // Clears what an earlier load may have left on the meter.
    SetProgress(0);
}

}  // namespace kova
