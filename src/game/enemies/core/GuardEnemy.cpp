/*
 * Ties a guard's lost target, halts and visibility to two hooks each family supplies, StandBy and
 * UpdateAnimator. Giving up, a reset, deactivation and the end of the game lead to StandBy;
 * immobilization and deactivation lead to StopVelocity. Each override runs the WalkingEnemy
 * version first and adds its own step after it.
 */
#include "game/enemies/core/GuardEnemy.h"

#include "game/enemies/core/AlertAnimatorController.h"

namespace kova {

KOVA_TYPE(GuardEnemy, WalkingEnemy) {
    KOVA_FIELDS(standbyPositionArrivedDistance, standbyRotationTweenDuration, shouldMoveToInspectPositionOnAlert,
                shouldMoveToSeekPosition, seekTargetLostIdleDuration, seekPositionRandomOffset,
                inspectPositionArrivedDistance, inspectMovementDurationMax, inspectSuspicionDuration,
                inspectObservationDuration, hasAttackDecision);
    KOVA_METHODS(CancelInspect);
}

bool GuardEnemy::IsFalling() const {
    // The body's fall need not show in the enemy's own velocity, so either one pointing down is
    // enough.
    return !isGrounded() && ((rigidbody && rigidbody->velocity().y < 0) || velocity().y < 0);
}

void GuardEnemy::GiveUp() {
    LostCurrentTarget();
    StandBy();
}

void GuardEnemy::StopVelocity() {
    WalkingEnemy::StopVelocity();
    Halt();
    UpdateAnimator();
}

void GuardEnemy::ResetStats() {
    WalkingEnemy::ResetStats();
    GiveUp();
}

void GuardEnemy::OnDeactivated() {
    WalkingEnemy::OnDeactivated();
    StandBy();
    StopVelocity();
}

void GuardEnemy::OnGameCompletedOrGameOver() {
    WalkingEnemy::OnGameCompletedOrGameOver();
    StandBy();
}

void GuardEnemy::OnStatusEffectAdded(StatusEffect& effect) {
    WalkingEnemy::OnStatusEffectAdded(effect);
    // Asks about the enemy as a whole, not this effect, so any effect added while it is
    // immobilized stops it again.
    if (isImmobilize()) StopVelocity();
}

void GuardEnemy::OnVisible(VisibilityEventRelay& sender) {
    WalkingEnemy::OnVisible(sender);
    SetAnimatorEnabled(true);
}

void GuardEnemy::OnInvisible(VisibilityEventRelay& sender) {
    WalkingEnemy::OnInvisible(sender);
    SetAnimatorEnabled(false);
}

void GuardEnemy::SetAnimatorEnabled(bool enabled) {
    const Ref<AlertAnimatorController> controller = alertAnimator();
    // Without a controller, or with one that has no animator, visibility changes nothing here.
    if (controller && controller->animator) controller->animator->SetEnabled(enabled);
}

}  // namespace kova
