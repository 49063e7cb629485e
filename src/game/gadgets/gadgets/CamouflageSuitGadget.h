/*
 * Declares a gadget that analyses a target while the action button is held and then gives its
 * wearer the target's look. Targeting comes from the base class through the overridden
 * ChooseTarget, while the progress, the chosen target and the analysing flag are kept here as one
 * shared state. Press, hold and release drive that state, and the read-only accessors expose it.
 */
#pragma once

#include "game/data/LevelStats.h"
#include "game/gadgets/gadgets/TargetingGadget.h"

namespace kova {

class DisguisableEntityDataSet;
class DisguisableObject;
class Image;
class ParticleAttractor;
class ParticleSystem;
class PlayerEntity;
class TrajectoryArcLineController;

struct CamouflageSuitGadgetLevelStats : LevelStats {
    static void Describe(TypeBuilder<CamouflageSuitGadgetLevelStats>& type);

    // At 1 an analysis takes one second; at 2 it takes half a second.
    float analyzationSpeed = 1;  ///< Whole analyses a second.
};

/// Kalder stands still to analyse something while the button is held, and then takes on its look. It costs nothing.
class CamouflageSuitGadget : public TargetingGadget {
public:
    static void Describe(TypeBuilder<CamouflageSuitGadget>& type);

    Asset<DisguisableEntityDataSet> disguisableEntityDataSet;
    Ref<ParticleSystem> analyzationEffect;
    Ref<SceneObject> analyzationActivatedEffectTemplate;
    Ref<SceneObject> analyzationCompletedEffectTemplate;
    Ref<ParticleAttractor> dataStreamAttractorTemplate;
    Ref<TrajectoryArcLineController> arcLineController;
    Ref<SceneObject> uiPanel;
    Ref<Image> analyzationProgressMeter;
    std::vector<CamouflageSuitGadgetLevelStats> statsList;

    float analyzationProgress() const { return analyzationProgress_; }
    bool isAnalyzing() const { return isAnalyzing_; }
    // Reports the same flag as isAnalyzing, so the gadget counts as running just while that flag
    // is set.
    bool isRunning() const override { return isAnalyzing_; }

    void OnActionButtonDown() override;
    void OnActionButtonPressed() override;
    // A release takes the same path as an outside cancel.
    void OnActionButtonUp() override { Cancel(); }
    void Cancel() override;

protected:
    Ref<SceneObject> ChooseTarget() override;

private:
    Ref<SceneObject> activeTarget() const;  ///< What is being analysed, while it is there.
    void SetAnalyzationProgress(float progress);
    void SetIsAnalyzing(bool isAnalyzing);
    void ToggleDataStream(bool isOn);
    void UpdateArcLine();
    void ActivateCamouflage();

    float analyzationProgress_ = 0;
    bool isAnalyzing_ = false;
    Ref<DisguisableObject> selectedTarget_;
    Ref<ParticleAttractor> dataStreamAttractor_;
    // Keys are unique, so a template has at most one entity here.
    std::unordered_map<Ref<PlayerEntity>, Ref<PlayerEntity>> disguiseEntitiesLookup_;  ///< By template.
};

}  // namespace kova
