/*
 * Analyzes a locked target while the button is held, then swaps the owner for a matching disguise.
 * The press selects the target, each held frame adds progress, and completion and interruption
 * both finish through Cancel. SetIsAnalyzing switches the owner's freedom, effects, panel and
 * animation together, and reads the selected target, so that must be set or cleared beforehand.
 */
#include "game/gadgets/gadgets/CamouflageSuitGadget.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "game/data/Ids.h"
#include "game/data/save/SaveRecords.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/animators/MeleeAnimators.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/framework/lifecycle/Markers.h"
#include "game/gadgets/Feats.h"
#include "game/gadgets/WeaponEffects.h"
#include "game/gadgets/gadgets/aiming/TrajectoryLine.h"
#include "game/level/triggers/Disguise.h"

namespace kova {

KOVA_TYPE(CamouflageSuitGadgetLevelStats) { KOVA_FIELDS(analyzationSpeed); }

KOVA_TYPE(CamouflageSuitGadget, TargetingGadget) {
    KOVA_FIELDS(disguisableEntityDataSet, analyzationEffect, analyzationActivatedEffectTemplate,
                analyzationCompletedEffectTemplate, dataStreamAttractorTemplate, arcLineController, uiPanel,
                analyzationProgressMeter, statsList);
}

Ref<SceneObject> CamouflageSuitGadget::ChooseTarget() {
    // Holds the lock on the target under analysis, so that ordinary targeting can't move it
    // elsewhere halfway.
    return isAnalyzing_ ? activeTarget() : TargetingGadget::ChooseTarget();
}

Ref<SceneObject> CamouflageSuitGadget::activeTarget() const {
    // A target switched off in the scene counts as none, which cancels the analysis at the next
    // held frame.
    if (!selectedTarget_ || !selectedTarget_->object().isActiveInScene()) return nullptr;
    return selectedTarget_->object();
}

void CamouflageSuitGadget::OnActionButtonDown() {
    if (!lockOnTarget() || !CanAct()) return;
    selectedTarget_ = lockOnTarget()->Get<DisguisableObject>();
    // A locked object needn't be disguisable; one that isn't starts nothing.
    if (!selectedTarget_) return;

    SetIsAnalyzing(true);
    SpawnEffect(analyzationActivatedEffectTemplate, position());
}

void CamouflageSuitGadget::OnActionButtonPressed() {
    if (!isAnalyzing_) return;
    if (!activeTarget()) return Cancel();

    const float speed = LevelStatsUtility::GetCurrentStats(statsList, level).analyzationSpeed;
    // At a speed of 0.5, a frame of 0.02 s adds 0.01, so the analysis takes two seconds.
    SetAnalyzationProgress(analyzationProgress_ + speed * Time::delta());
    if (analyzationProgress_ < 1) return;

    SpawnEffect(analyzationCompletedEffectTemplate, position());
    // Must come before Cancel, which clears the selected target whose id is looked up here.
    ActivateCamouflage();
    Cancel();
}

void CamouflageSuitGadget::Cancel() {
    if (!isAnalyzing_) return;
    // Cleared first, so that the arc line finds no target and is hidden by the call below.
    selectedTarget_ = nullptr;
    SetIsAnalyzing(false);
}

void CamouflageSuitGadget::SetAnalyzationProgress(float progress) {
    analyzationProgress_ = Clamp01(progress);
    if (analyzationProgressMeter) analyzationProgressMeter->SetFillAmount(analyzationProgress_);
}

void CamouflageSuitGadget::SetIsAnalyzing(bool isAnalyzing) {
    isAnalyzing_ = isAnalyzing;
    // Reset at both start and end, so an interrupted analysis leaves no progress behind.
    SetAnalyzationProgress(0);
    SetOwnerFree(!isAnalyzing);

    SetPlaying(analyzationEffect, isAnalyzing);
    ToggleDataStream(isAnalyzing);
    UpdateArcLine();
    SetShown(uiPanel, isAnalyzing);
    if (const auto kalder = ownerAnimator().As<PlayerAnimatorController_Kalder>()) {
        isAnalyzing ? kalder->StartAnalyze() : kalder->CancelAnalyze();
    }
}

void CamouflageSuitGadget::ToggleDataStream(bool isOn) {
    // The old stream goes back to the pool whichever way this is called, so there is at most one.
    if (const auto old = std::exchange(dataStreamAttractor_, nullptr)) Pool::Recycle(old->object());
    if (!isOn || !dataStreamAttractorTemplate || !activeTarget()) return;

    // The stream is a child of the target and follows it, while its particles are drawn to the
    // gadget.
    dataStreamAttractor_ = Pool::Spawn(dataStreamAttractorTemplate, Placement{activeTarget(), kZero, kIdentity});
    dataStreamAttractor_->target = object();
}

void CamouflageSuitGadget::UpdateArcLine() {
    if (!arcLineController) return;
    arcLineController->object().SetActive(bool(activeTarget()));
    arcLineController->startPoint = object();
    arcLineController->endPoint = activeTarget();
    // Ticked by hand once the ends are set, so that the line takes them up without waiting for its
    // next tick.
    arcLineController->Tick();
}

void CamouflageSuitGadget::ActivateCamouflage() {
    const DisguisableEntityInfo* info = disguisableEntityDataSet->GetEntityInfo(selectedTarget_->id);
    // Without an entry for the id there is no swap, and no use is counted or reported.
    if (!info) return;

    // A reference into the lookup: assigning to it keeps the disguise, so the next use of the same
    // template finds it instead of creating another.
    Ref<PlayerEntity>& disguise = disguiseEntitiesLookup_[info->entityTemplate];
    if (!disguise) disguise = Instantiate(info->entityTemplate, ownerEntity->position(), ownerEntity->rotation());
    // Set on every use, since a kept disguise may have served another owner, and before the swap,
    // so that the link is in place when it happens.
    if (const auto identity = disguise->Get<DisguiseIdentity>()) identity->originalPlayerEntity = ownerEntity;
    PlayerCharactersManager::instance()->SwapEntity(ownerEntity, disguise, true);

    CountInStatistics(&GameStatistics::usageCount_CamouflageSuit);
    ReportGadgetUse(GadgetId::CamouflageSuit);
}

}  // namespace kova
