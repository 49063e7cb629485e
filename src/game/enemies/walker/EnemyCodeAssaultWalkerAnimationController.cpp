/*
 * Turns the walker's actions into animator parameters and cross-fades. The walking, laser, shock
 * and activation flags are kept in the animator itself, so this code holds no copy that could
 * drift from it. The two laser flags are written as a pair by each laser call, and a shock clears
 * both before it takes over the pose.
 */
#include "game/enemies/walker/EnemyCodeAssaultWalkerAnimationController.h"

#include "game/framework/audio/AudioManager.h"

namespace kova {

namespace {

constexpr float kFade = 0.1f;

}  // namespace

KOVA_TYPE(EnemyCodeAssaultWalkerAnimationController, Component) {
    KOVA_FIELDS(animator, footstepSound);
    KOVA_METHODS(StartWalking, StopWalking, StartLaserCharging, StartLaserFiring, StopLaserFiring, EnterShockedState,
                 ExitShockedState, ToggleActivactionState, Landed, PlayFootstepSound);
}

void EnemyCodeAssaultWalkerAnimationController::StartWalking(float speedMultiplier) {
    animator->SetFloat(AnimParam_WalkSpeedMultiplier, speedMultiplier);
    animator->SetBool(AnimParam_IsWalking, true);
}

void EnemyCodeAssaultWalkerAnimationController::StopWalking() { animator->SetBool(AnimParam_IsWalking, false); }

void EnemyCodeAssaultWalkerAnimationController::StartLaserCharging() {
    animator->SetBool(AnimParam_IsLaserCharging, true);
    animator->SetBool(AnimParam_IsLaserFiring, false);
    animator->CrossFade(AnimState_LaserCharging, kFade);
}

void EnemyCodeAssaultWalkerAnimationController::StartLaserFiring() {
    animator->SetBool(AnimParam_IsLaserCharging, false);
    // No cross-fade here, unlike charging: the animator has only the changed flags to go by.
    animator->SetBool(AnimParam_IsLaserFiring, true);
}

void EnemyCodeAssaultWalkerAnimationController::StopLaserFiring() {
    animator->SetBool(AnimParam_IsLaserCharging, false);
    animator->SetBool(AnimParam_IsLaserFiring, false);
}

void EnemyCodeAssaultWalkerAnimationController::EnterShockedState() {
    // A repeated call while shocked would cross-fade again and restart the pose. The flag clears
    // in ExitShockedState, so the next shock plays in full.
    if (animator->GetBool(AnimParam_IsShocked)) return;

    // Without this a laser flag set before the shock would still be set after it.
    StopLaserFiring();
    animator->SetBool(AnimParam_IsShocked, true);
    animator->CrossFade(AnimState_Shocked, kFade);
}

void EnemyCodeAssaultWalkerAnimationController::ExitShockedState() { animator->SetBool(AnimParam_IsShocked, false); }

void EnemyCodeAssaultWalkerAnimationController::ToggleActivactionState(bool value) {
    animator->SetBool(AnimParam_IsActivated, value);
}

void EnemyCodeAssaultWalkerAnimationController::Landed() { animator->CrossFade(AnimState_Landed, kFade); }

void EnemyCodeAssaultWalkerAnimationController::PlayFootstepSound() {
    if (footstepSound) AudioManager::PlaySoundAtPoint(footstepSound, object().position());
}

}  // namespace kova
