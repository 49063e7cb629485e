/*
 * Turns requests for moves into animator parameters and states, and reports back what the animator
 * really does. For a combo, StartAttack sets a trigger, the animator enters a blow's state, and
 * that state's behaviour calls BeginComboHit, which records the blow and raises
 * AttackStateEnterEvent. The next blow has to be requested after that, because BeginComboHit
 * clears the request. Clip events come in through the relay, and the end of a sidestep also
 * through a state behaviour.
 */
#include "game/enemies/mercenary/CodeMercenaryAnimators.h"

#include "engine/core/Random.h"
#include "game/entities/Entity.h"
#include "game/entities/control/EntityCharacterController.h"

namespace kova {

KOVA_TYPE(AnimatorController_CodeMercenary, AlertAnimatorController) { KOVA_METHODS(Idle, TriggerTiredness); }

void AnimatorController_CodeMercenary::OnFirstFrame() {
    AlertAnimatorController::OnFirstFrame();
    // Draws a random variant, so mercenaries that start together need not idle alike.
    Idle(-1);
}

void AnimatorController_CodeMercenary::Idle(float idleNumber) {
    // -1 and anything lower draw a random value; 0 is passed on as a real choice, and so is -0.5.
    SetFloat(AnimParam_IdleType, idleNumber > -1 ? idleNumber : Random::Value());
}

void AnimatorController_CodeMercenary::AddForceWithPursue(const std::string&) {
    Log::Error("A mercenary's clip asks for a pursuing push, which only the leader's controller can give.");
}

// The combos

KOVA_TYPE(AnimatorController_CodeMercenary_Melee, AnimatorController_CodeMercenary) {
    KOVA_FIELDS(playerCharacterController);
}

void AnimatorController_CodeMercenary_Melee::Tick() {
    AnimatorController_CodeMercenary::Tick();
    // Stored once a frame after the base has run, so isAttacking() gives this frame's stored
    // answer while IsAttacking() asks the animator anew.
    isAttacking_ = IsAttacking();
    if (playerCharacterController) playerCharacterController->SetIsAttacking(isAttacking_);
}

void AnimatorController_CodeMercenary_Melee::StartAttack() {
    // A trigger stays set until a transition uses it, so a cancel left over from an earlier combo
    // could end this one as it starts.
    ResetTrigger(AnimParam_AttackCancelled);
    SetTrigger(AnimParam_Attack);
}

// A flag and not a count: asking twice during one blow still brings only one more.
void AnimatorController_CodeMercenary_Melee::ContinueNextHit() { SetBool(AnimParam_ContinueNextHit, true); }

void AnimatorController_CodeMercenary_Melee::CancelNextHit() {
    SetBool(AnimParam_ContinueNextHit, false);
    SetTrigger(AnimParam_AttackCancelled);
}

KOVA_PLAIN_TYPE(AnimatorController_CodeMercenary_Hammer, AnimatorController_CodeMercenary_Melee);

void AnimatorController_CodeMercenary_Hammer::HammerSmash_Standby() {
    // Clears a leftover cancel for the same reason as in StartAttack.
    ResetTrigger(AnimParam_HammerSmash_Cancel);
    if (animator) animator->CrossFadeSeconds(AnimState_HammerSmash_Standby, 0.1f);
}

void AnimatorController_CodeMercenary_Hammer::HammerSmash_Unleash() { Play(AnimState_HammerSmash_Unleash); }

void AnimatorController_CodeMercenary_Hammer::HammerSmash_Cancel() { SetTrigger(AnimParam_HammerSmash_Cancel); }

void AnimatorController_CodeMercenary_Hammer::Landed(bool hasMovementInput) {
    // With movement input no landing clip is started, so it doesn't hold up a run.
    if (!hasMovementInput) CrossFade(AnimState_Landed, 0.2f);
}

KOVA_PLAIN_TYPE(AnimatorController_CodeMercenary_Staff, AnimatorController_CodeMercenary_Melee);

// The relay and the state behaviours

KOVA_TYPE(AnimationEventRelay_CodeMercenary, PlayerAnimationEventRelay) {
    KOVA_METHODS(AddForce, AddForceWithPursue, OnEvadeFinished);
}

void AnimationEventRelay_CodeMercenary::AddForce(const std::string& forceVectorString) {
    if (const auto controller = playerAnimatorController()) controller->AddForce(forceVectorString);
}

void AnimationEventRelay_CodeMercenary::AddForceWithPursue(const std::string& forceVectorString) {
    // The method is virtual, so a call through this pointer reaches the override of the
    // controller's own class, or the logged error where there is none.
    Relay(&AnimatorController_CodeMercenary::AddForceWithPursue, forceVectorString);
}

void AnimationEventRelay_CodeMercenary::OnEvadeFinished() { Relay(&AnimatorController_CodeMercenary::OnEvadeFinished); }

KOVA_PLAIN_TYPE(AnimatorStateMachine_CodeMercenary, StateBehaviour);

// Leaving the state counts however it happens, so a sidestep that is interrupted before its clip
// event still reports its end. One that plays out can report it twice, and listeners must bear
// that.
void AnimatorStateMachine_CodeMercenary::OnStateExit(Animator& animator, const AnimatorStateInfo& state) {
    using Mercenary = AnimatorController_CodeMercenary;
    if (state.name != Mercenary::AnimState_EvadeRight && state.name != Mercenary::AnimState_EvadeLeft) return;

    if (const auto controller = AnimatorStateMachineUtility::GetEntityAnimatorController<Mercenary>(animator)) {
        controller->OnEvadeFinished();
    }
}

void AnimatorController_CodeMercenary_Melee::BeginComboHit(Animator& animator, int hitCount) {
    animator.SetBool(AnimParam_ContinueNextHit, false);
    const auto controller =
        AnimatorStateMachineUtility::GetEntityAnimatorController<AnimatorController_CodeMercenary_Melee>(animator);
    if (!controller) {
        Log::Error("A combo state of {} is on a model whose entity has no controller of that kind.",
                   animator.object().name());
        return;
    }

    // Set before the event, so a listener that reads currentHitCount sees the blow now starting:
    // entering the state numbered 2 gives 2, not 1.
    controller->currentHitCount = hitCount;
    controller->OnAttackStateEnter();
}

// Set for each animator state: 1 and 2 for the hammer, 1 to 3 for the staff, to agree with each
// controller's MaxAttackHitCount.
KOVA_TYPE(AnimatorStateMachine_CodeMercenary_Hammer, StateBehaviour) { KOVA_FIELDS(hitCount); }

void AnimatorStateMachine_CodeMercenary_Hammer::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    AnimatorController_CodeMercenary_Melee::BeginComboHit(animator, hitCount);
}

Ref<AnimatorController_CodeMercenary_Hammer> AnimatorStateMachine_CodeMercenary_Hammer::GetPlayerAnimatorController(
    const Animator& animator) {
    return AnimatorStateMachineUtility::GetEntityAnimatorController<AnimatorController_CodeMercenary_Hammer>(animator);
}

KOVA_TYPE(AnimatorStateMachine_CodeMercenary_Staff, StateBehaviour) { KOVA_FIELDS(hitCount); }

void AnimatorStateMachine_CodeMercenary_Staff::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    // Shared with the hammer, so a change to BeginComboHit affects both weapons.
    AnimatorController_CodeMercenary_Melee::BeginComboHit(animator, hitCount);
}

Ref<AnimatorController_CodeMercenary_Staff> AnimatorStateMachine_CodeMercenary_Staff::GetPlayerAnimatorController(
    const Animator& animator) {
    return AnimatorStateMachineUtility::GetEntityAnimatorController<AnimatorController_CodeMercenary_Staff>(animator);
}

}  // namespace kova
