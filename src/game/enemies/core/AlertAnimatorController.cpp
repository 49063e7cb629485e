/*
 * Keeps one alert level between 0 and 1 and writes it to the animator, next to speed and hurt
 * type. Raising the alert stamps the time and starts a tween that feeds SetAlertLevel step by
 * step. Each frame checks whether the fall has been allowed and the stamp is old enough, then
 * tweens back down.
 */
#include "game/enemies/core/AlertAnimatorController.h"

#include "engine/core/Random.h"

namespace kova {

KOVA_TYPE(AlertAnimatorController, EntityAnimatorController) {
    KOVA_FIELDS(ownerEntityTransform, alertOnStart, alertResetDuration, alertLevelTweenDuration,
                syncPlanarSpeedToRunning, planarSpeedWhenRunning);
    KOVA_METHODS(ToggleAlertState);
}

void AlertAnimatorController::OnFirstFrame() {
    if (alertOnStart) ToggleAlertState(true);
}

void AlertAnimatorController::Tick() {
    // A level below 1 is still blending or already calm, so only a full alert falls back. Raised
    // at 10 s with a duration of 3, it falls in the first frame after 13 s.
    if (!readyToResetAlertLevel || alertLevel_ < 1 || Time::now() <= startAlertTime_ + alertResetDuration) return;

    // One permission covers one fall.
    readyToResetAlertLevel = false;
    ToggleAlertState(false);
}

void AlertAnimatorController::SetFloat(AnimatorId parameter, float value) {
    if (animator) animator->SetFloat(parameter, value);
}

void AlertAnimatorController::TurnAimBone(SceneObject& bone, const Ref<SceneObject>& aimTarget, Vec3 rotationOffset) {
    const Vec3 aim = aimTarget ? aimTarget->position() - ownerEntityTransform->position() : forward();
    bone.SetRotation(LookRotation(aim) * Euler(rotationOffset));
}

void AlertAnimatorController::SetAlertLevel(float level) {
    alertLevel_ = level;
    if (writesAlertLevelWhileStopped || isAnimatorActive()) SetFloat(AnimParam_AlertLevel, level);
}

// Fighters call this at every move and every hurt, mostly when they are alert already: a level that stands where it
// is asked to go needs no new tween, only to be written again, for an animator that was stopped when it got there.
void AlertAnimatorController::ToggleAlertState(bool isAlert) {
    if (isAlert) startAlertTime_ = Time::now();
    const float level = isAlert ? 1.f : 0.f;
    // Killed first, or a tween towards the other level would go on writing against this one.
    alertLevelTween_.Kill();
    if (alertLevel_ == level) return SetAlertLevel(level);

    alertLevelTween_ = Tween::Property(this, &AlertAnimatorController::alertLevel,
                                       &AlertAnimatorController::SetAlertLevel, level, alertLevelTweenDuration);
}

void AlertAnimatorController::UpdatePlanarSpeed(float speed) {
    const bool isMoving = speed > 0.1f;
    UpdateRun(isMoving);
    // Comes after UpdateRun, which may have written the fixed running speed, so that the real
    // speed wins.
    if (isMoving) SetFloat(AnimParam_PlanarSpeed, speed);
}

void AlertAnimatorController::UpdateRun(bool isRunning) {
    EntityAnimatorController::UpdateRun(isRunning);
    if (syncPlanarSpeedToRunning) SetFloat(AnimParam_PlanarSpeed, planarSpeedWhenRunning);
}

void AlertAnimatorController::StartHurt() {
    ToggleAlertState(true);
    SetFloat(AnimParam_HurtType, Random::Value());
    EntityAnimatorController::StartHurt();
}

void AlertAnimatorController::ResetParameters() {
    // A tween left running would overwrite the zero set below.
    alertLevelTween_.Kill();
    for (const AnimatorId flag : {AnimParam_Running, AnimParam_Falling, AnimParam_Hurting}) SetBool(flag, false);
    SetFloat(AnimParam_HurtType, 0);
    SetAlertLevel(0);
    readyToResetAlertLevel = false;
}

}  // namespace kova
