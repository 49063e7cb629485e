#pragma once

#include "engine/tween/Tween.h"
#include "game/entities/control/EntityAnimatorController.h"

namespace kova {

/// Animates a guard's bearing: its alert level blends between a calm and a tense pose, and falls back only when asked
/// to; a hurt raises it and picks one of the hurt poses; its speed drives the walk and run blend.
class AlertAnimatorController : public EntityAnimatorController {
public:
    static void Describe(TypeBuilder<AlertAnimatorController>& type);

    static constexpr AnimatorId AnimParam_AlertLevel = "alertLevel";
    static constexpr AnimatorId AnimParam_HurtType = "hurtType";
    static constexpr AnimatorId AnimParam_PlanarSpeed = "planarSpeed";

    Ref<SceneObject> ownerEntityTransform;
    bool alertOnStart = false;
    float alertResetDuration = 3;  ///< Counted from the latest raise.
    float alertLevelTweenDuration = 0.2f;
    bool syncPlanarSpeedToRunning = false;  ///< For playable bodies, whose controllers report no speed.
    float planarSpeedWhenRunning = 5;

    bool readyToResetAlertLevel = false;  ///< Lets the alert bearing fall back once it is old enough.

    bool isAnimatorActive() const { return isAnimatorLive(); }
    float alertLevel() const { return alertLevel_; }
    void SetAlertLevel(float level);
    void ToggleAlertState(bool isAlert);

    void UpdatePlanarSpeed(float speed);
    void ResetParameters() override;
    void UpdateRun(bool isRunning) override;
    void StartHurt() override;

protected:
    void OnFirstFrame() override;
    void Tick() override;

    void SetFloat(AnimatorId parameter, float value);
    /// A soldier's stopped animator is left at the alert blend it had; a mercenary's follows the level all the same.
    bool writesAlertLevelWhileStopped = true;
    /// Points a bone at the aim target from the owner, or along the controller's forward without one, overriding the
    /// clip's pose of it.
    void TurnAimBone(SceneObject& bone, const Ref<SceneObject>& aimTarget, Vec3 rotationOffset);

private:
    float alertLevel_ = 0;
    double startAlertTime_ = 0;
    Tween alertLevelTween_;
};

}  // namespace kova
