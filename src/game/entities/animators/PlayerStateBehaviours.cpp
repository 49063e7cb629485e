/*
 * Reports animator state changes to the entity's controller. Leaving a pick-up, drop or throw
 * state raises the matching completion event, and entering an attack state tells the hero's
 * controller which hit or combo state has begun. The controller is looked up on each call, and
 * nothing happens when none is found.
 */
#include "game/entities/animators/PlayerStateBehaviours.h"

#include "game/entities/animators/MeleeAnimators.h"

namespace kova {

KOVA_PLAIN_TYPE(PlayerAnimationStateMachine, StateBehaviour);

void PlayerAnimationStateMachine::OnStateExit(Animator& animator, const AnimatorStateInfo& state) {
    const auto controller = AnimatorStateMachineUtility::GetEntityAnimatorController(animator);
    if (!controller) return;

    // Completion is tied to leaving the state, not to a point in the clip.
    if (state.name == EntityAnimatorController::AnimState_PickUp) controller->RaisePickUpAnimationCompletedEvent();
    if (state.name == EntityAnimatorController::AnimState_Drop) controller->RaiseDropAnimationCompletedEvent();
    if (state.name == EntityAnimatorController::AnimState_Throw) controller->RaiseThrowAnimationCompletedEvent();
}

KOVA_TYPE(HitChainAnimationStateMachine, StateBehaviour) { KOVA_FIELDS(hitCount); }

// These add nothing of their own and share the hitCount field and entry handler of the base.
KOVA_PLAIN_TYPE(DunmoAttackAnimationStateMachine, HitChainAnimationStateMachine);
KOVA_PLAIN_TYPE(NessaAttackAnimationStateMachine, HitChainAnimationStateMachine);
KOVA_PLAIN_TYPE(BromAttackAnimationStateMachine, HitChainAnimationStateMachine);

void HitChainAnimationStateMachine::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    const auto chain =
        AnimatorStateMachineUtility::GetEntityAnimatorController<PlayerAnimatorController_HitChain>(animator);
    // Counted from 1, since the controller uses it to pick the attack sound.
    if (chain) chain->OnEnterHitState(hitCount);
}

KOVA_TYPE(KalderAttackAnimationStateMachine, StateBehaviour) { KOVA_FIELDS(autoContinueNextHit, canCharge); }

void KalderAttackAnimationStateMachine::OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
    const auto combo =
        AnimatorStateMachineUtility::GetEntityAnimatorController<PlayerAnimatorController_Kalder>(animator);
    // The controller keeps the state's name and later compares it with the playing state, to
    // discard events from a clip that is fading out.
    if (combo) combo->OnEnterComboState(state.name, autoContinueNextHit, canCharge);
}

}  // namespace kova
