/*
 * Translates the soldiers' weapon actions into triggers, flags and clips of their animators. Most
 * requests are dropped while the animator is inactive, so a trigger doesn't wait there to go off
 * later. Information also flows back: the baton's attack states report their hit number to the
 * controller, and firing and guarding are read from the animator's own flags. The gun controllers
 * take their aim line from whichever character model is selected.
 */
#include "game/enemies/soldier/CodeSoldierAnimators.h"

#include "engine/core/Random.h"
#include "game/enemies/soldier/CodeSoldierModels.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/gadgets/gadgets/aiming/AimLine.h"

namespace kova {

KOVA_PLAIN_TYPE(AnimatorController_CodeSoldier, AlertAnimatorController);

// The baton

KOVA_TYPE(AnimatorController_CodeSoldier_Baton, AnimatorController_CodeSoldier) {
    KOVA_FIELDS(playerCharacterController);
}

void AnimatorController_CodeSoldier_Baton::Tick() {
    AnimatorController_CodeSoldier::Tick();
    // Read from the playing state instead of being set by `StartAttack`, so the character
    // controller follows what the animator really does, including attacks that were cancelled or
    // never began.
    isAttacking_ = IsInStateTagged(AnimTag_Attack);
    if (playerCharacterController) playerCharacterController->SetIsAttacking(isAttacking_);
}

void AnimatorController_CodeSoldier_Baton::StartAttack() {
    if (!isAnimatorActive()) return;

    // A trigger stays set until a transition uses it, so a leftover cancellation could break off
    // the new attack at once.
    ResetTrigger(AnimParam_AttackCancelled);
    SetTrigger(AnimParam_Attack);
}

void AnimatorController_CodeSoldier_Baton::ContinueNextHit() {
    if (isAnimatorActive()) SetBool(AnimParam_ContinueNextHit, true);
}

void AnimatorController_CodeSoldier_Baton::CancelNextHit() {
    if (!isAnimatorActive()) return;

    // The queued hit is withdrawn before the cancellation is sent, so the combo can't carry on
    // from an earlier request.
    SetBool(AnimParam_ContinueNextHit, false);
    SetTrigger(AnimParam_AttackCancelled);
}

KOVA_TYPE(AnimatorStateMachine_CodeSoldier_Baton, StateBehaviour) { KOVA_FIELDS(hitCount); }

void AnimatorStateMachine_CodeSoldier_Baton::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    using Baton = AnimatorController_CodeSoldier_Baton;

    // Clearing the flag on entry means each further hit must be asked for during the current one.
    // It comes before the lookup, so it happens even when no baton controller is found.
    animator.SetBool(Baton::AnimParam_ContinueNextHit, false);
    const auto baton = AnimatorStateMachineUtility::GetEntityAnimatorController<Baton>(animator);
    if (!baton) return;

    // The number is stored before the callback, so that whatever responds to the new attack state
    // sees the right hit.
    baton->currentHitCount = hitCount;
    baton->OnAttackStateEnter();
}

// The guns

KOVA_TYPE(AnimatorController_CodeSoldier_Gunner, AnimatorController_CodeSoldier) { KOVA_FIELDS(modelBinder, aimLine); }

void AnimatorController_CodeSoldier_Gunner::OnFirstFrame() {
    if (modelBinder) {
        modelBinder->EntityModelSetEvent.Subscribe(this, &AnimatorController_CodeSoldier_Gunner::OnEntityModelSet);
        // A model chosen before the subscription won't be announced again, so it is picked up here
        // by hand. Later changes arrive through the event.
        if (const auto model = modelBinder->selectedEntityModel()) OnEntityModelSet(*model);
    }
    AnimatorController_CodeSoldier::OnFirstFrame();
}

void AnimatorController_CodeSoldier_Gunner::ToggleAimLine(bool active) {
    if (!aimLine) return;

    aimLine->object().SetActive(active);
    // Updated right on activation, so the line doesn't show where it pointed when it was last
    // hidden.
    if (active) aimLine->UpdateAimLine();
}

KOVA_PLAIN_TYPE(AnimatorController_CodeSoldier_Blaster, AnimatorController_CodeSoldier_Gunner);

void AnimatorController_CodeSoldier_Blaster::OnEntityModelSet(EntityModel& model) {
    // A model of another kind leaves the current aim line as it is.
    if (const auto soldier = Ref(model).As<CodeSoldierModel_Blaster>()) aimLine = soldier->aimLine;
}

void AnimatorController_CodeSoldier_Blaster::Blaster_StartAiming() {
    // Comes before the animator check, so the soldier is put on alert even if no clip can play.
    ToggleAlertState(true);
    if (!isAnimatorActive()) return;

    // Leftovers from the previous shot would otherwise carry the animator straight out of the
    // aiming state.
    ResetTrigger(AnimParam_Fire);
    ResetTrigger(AnimParam_Cancelled);
    SetTrigger(AnimParam_Aim);
}

void AnimatorController_CodeSoldier_Blaster::Blaster_Fire() {
    ToggleAlertState(true);
    if (isAnimatorActive()) SetTrigger(AnimParam_Fire);
    // Stands outside the check on purpose of order: the line disappears with the shot whether or
    // not the animator is active.
    ToggleAimLine(false);
}

void AnimatorController_CodeSoldier_Blaster::Blaster_Cancel() {
    if (isAnimatorActive()) {
        // A pending aim or shot is withdrawn first, so that neither can start after the
        // cancellation.
        ResetTrigger(AnimParam_Aim);
        ResetTrigger(AnimParam_Fire);
        SetTrigger(AnimParam_Cancelled);
        readyToResetAlertLevel = true;
    }
    ToggleAimLine(false);
}

KOVA_TYPE(AnimatorController_CodeSoldier_MachineGun, AnimatorController_CodeSoldier_Gunner) {
    KOVA_FIELDS(machineGunAimBone, machineGunAimBoneRotationOffset);
}

void AnimatorController_CodeSoldier_MachineGun::OnEntityModelSet(EntityModel& model) {
    const auto soldier = Ref(model).As<CodeSoldierModel_MachineGun>();
    if (!soldier) return;

    // The bone belongs to the model, so it has to be fetched again whenever the model changes, or
    // the late tick would turn a bone of the old one.
    machineGunAimBone = soldier->machineGunAimBone;
    aimLine = soldier->aimLine;
}

void AnimatorController_CodeSoldier_MachineGun::MachineGun_StartFiring() {
    ToggleAlertState(true);
    if (isAnimatorActive()) SetBool(AnimParam_IsMachineGunFiring, true);
}

void AnimatorController_CodeSoldier_MachineGun::MachineGun_EndFiring() {
    if (!isAnimatorActive()) return;

    SetBool(AnimParam_IsMachineGunFiring, false);
    readyToResetAlertLevel = true;
    ToggleAimLine(false);
}

bool AnimatorController_CodeSoldier_MachineGun::IsMachineGunFiring() const {
    // The animator's flag is the only record of firing, so there is no second copy to keep in
    // step. Without an animator the answer is no.
    return animator && animator->GetBool(AnimParam_IsMachineGunFiring);
}

// The bone is turned in the late tick so that the aim goes on top of the animated pose. Turned
// earlier, it could be overwritten by the firing clip.
void AnimatorController_CodeSoldier_MachineGun::LateTick() {
    if (!machineGunAimBone || !IsMachineGunFiring()) return;

    TurnAimBone(*machineGunAimBone, machineGunAimTarget_, machineGunAimBoneRotationOffset);
}

// The shield

KOVA_TYPE(AnimatorController_CodeSoldier_Shield, AnimatorController_CodeSoldier) {
    KOVA_FIELDS(planarSpeedWhenGuarding);
}

void AnimatorController_CodeSoldier_Shield::ToggleGuarding(bool value) {
    if (isAnimatorActive()) SetBool(AnimParam_IsGuarding, value);
}

bool AnimatorController_CodeSoldier_Shield::IsGuarding() const {
    return animator && animator->GetBool(AnimParam_IsGuarding);
}

void AnimatorController_CodeSoldier_Shield::ShieldCrash_Standby() {
    if (!isAnimatorActive()) return;

    // A cancellation left from an earlier crash would end this standby as soon as it began.
    ResetTrigger(AnimParam_ShieldCrashCancelled);
    animator->CrossFadeSeconds(AnimState_ShieldCrash_Standby, 0.1f);
}

void AnimatorController_CodeSoldier_Shield::ShieldCrash_Unleash() {
    if (isAnimatorActive()) Play(AnimState_ShieldCrash_Unleash);
}

void AnimatorController_CodeSoldier_Shield::ShieldCrash_Cancel() {
    if (isAnimatorActive()) SetTrigger(AnimParam_ShieldCrashCancelled);
}

void AnimatorController_CodeSoldier_Shield::Landed(bool hasMovementInput) {
    // With movement input the landing clip is left out, so that it doesn't interrupt a soldier who
    // runs on.
    if (!hasMovementInput) CrossFade(AnimState_Landed, 0.2f);
}

void AnimatorController_CodeSoldier_Shield::UpdateRun(bool isRunning) {
    AnimatorController_CodeSoldier::UpdateRun(isRunning);
    // Must follow the base call, so that the guarding speed replaces any value written there. It
    // applies only while the animation speed is synced to running.
    if (syncPlanarSpeedToRunning && IsGuarding()) SetFloat(AnimParam_PlanarSpeed, planarSpeedWhenGuarding);
}

KOVA_TYPE(AnimationEventRelay_CodeSoldier, PlayerAnimationEventRelay) { KOVA_METHODS(AddForce); }

void AnimationEventRelay_CodeSoldier::AddForce(const std::string& forceVectorString) {
    // The force is handed on as text, unparsed, and the event is ignored when there is no
    // controller to receive it.
    if (const auto controller = playerAnimatorController()) controller->AddForce(forceVectorString);
}

}  // namespace kova
