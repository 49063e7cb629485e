/*
 * Turns a droid's motion and attack orders into animator parameters and fades. Shooting is a
 * parameter that stays set until cleared, while a throw is a single state whose exit is reported
 * back through the controller's event.
 */
#include "game/enemies/droid/EnemyCodeDroidAnimationController.h"

#include "game/enemies/droid/EnemyCodeDroid.h"

namespace kova {

KOVA_TYPE(EnemyCodeDroidAnimationController, Component) {
    KOVA_FIELDS(target, animator, shootAnimationLayer, shootAnimationCrossFadeDuration);
    KOVA_METHODS(RaiseThrowOutGrenadeAnimationEvent, RaiseThrowGrenadeAnimationCompletedEvent);
}

void EnemyCodeDroidAnimationController::UpdateAnimator() {
    animator->SetFloat(AnimParam_MovementSpeed, target->movementSpeed);
    animator->SetBool(AnimParam_IsGrounded, target->isGrounded());
}

void EnemyCodeDroidAnimationController::StartShoot() {
    animator->CrossFadeSeconds(AnimState_Shoot_Begin, shootAnimationCrossFadeDuration, shootAnimationLayer);
    animator->SetBool(AnimParam_Shooting, true);
}

void EnemyCodeDroidAnimationController::ThrowGrenade() { animator->CrossFadeSeconds(AnimState_ThrowGrenade, 0.2f); }

KOVA_PLAIN_TYPE(EnemyCodeDroidAnimationStateMachine, StateBehaviour);

// Any exit counts as completion, also when another clip such as the hurt one cuts the throw short.
// The name check keeps other states silent, and an animator without the controller is skipped.
void EnemyCodeDroidAnimationStateMachine::OnStateExit(Animator& animator, const AnimatorStateInfo& state) {
    const auto controller = animator.Get<EnemyCodeDroidAnimationController>();
    if (controller && state.name == EnemyCodeDroidAnimationController::AnimState_ThrowGrenade) {
        controller->RaiseThrowGrenadeAnimationCompletedEvent();
    }
}

}  // namespace kova
