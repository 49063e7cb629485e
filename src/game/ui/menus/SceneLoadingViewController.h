#pragma once

#include "game/framework/navigation/SceneTransitionController.h"

namespace kova {

class Label;
class ValueMeter;

/// Covers a change of scene, and shows how far the load has come.
class SceneLoadingViewController : public SceneTransitionController {
public:
    static void Describe(TypeBuilder<SceneLoadingViewController>& type);

    Ref<Label> textProgress;
    Ref<ValueMeter> progressMeter;
    int progressMeterMaxValue = 10;

    float progress() const { return progress_; }
    void SetProgress(float progress);

    void UpdateLoadingProgress(float progress) override;

private:
    void ActivateView() override;

    float progress_ = 0;
};

}  // namespace kova
