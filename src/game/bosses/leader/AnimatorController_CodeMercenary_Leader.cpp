/*
 * Turns the leader's decisions into animator parameters, cross-fades and switched effects. The
 * model hands over the aim bone, guide line and aiming effect, and the late tick turns that bone
 * while the animator's firing flag is on. That flag is the one record of firing, shared by the
 * start and end calls, the aim and the leader's own queries.
 */
#include "game/bosses/leader/AnimatorController_CodeMercenary_Leader.h"

#include "game/entities/EntityModel.h"
#include "game/entities/combat/HitBox.h"
#include "game/gadgets/gadgets/aiming/AimLine.h"
#include "game/gadgets/projectiles/SlashWave.h"
#include "game/gadgets/weapons/CombatWeapon.h"

namespace kova {

KOVA_TYPE(AnimatorController_CodeMercenary_Leader, AnimatorController_CodeMercenary_Melee) {
    KOVA_FIELDS(modelBinder, crossbowAimBoneRotationOffset, combatWeapon);
    KOVA_METHODS(Crossbow_StartFiring, Crossbow_EndFiring, ToggleRushAttack, ChargeAttack_Cancel);
}

void AnimatorController_CodeMercenary_Leader::OnFirstFrame() {
    if (modelBinder) {
        modelBinder->EntityModelSetEvent.Subscribe(this, &AnimatorController_CodeMercenary_Leader::OnEntityModelSet);
        // A model chosen before this subscription would be missed by the event, so the current one
        // is handled by hand.
        if (const auto model = modelBinder->selectedEntityModel()) OnEntityModelSet(*model);
    }
    AnimatorController_CodeMercenary_Melee::OnFirstFrame();
}

void AnimatorController_CodeMercenary_Leader::OnEntityModelSet(EntityModel& model) {
    const auto leader = Ref(model).As<CodeMercenaryModel_Leader>();
    if (!leader) return;

    crossbowAimBone = leader->crossbowAimBone;
    aimLine = leader->aimLine;
    crossbowAimEffect = leader->crossbowAimingEffect;
}

void AnimatorController_CodeMercenary_Leader::LateTick() { UpdateCrossbowAimBoneRotation(); }

// After the clip has posed the arm, the crossbow is turned on to the aim while it fires, and left alone otherwise.
void AnimatorController_CodeMercenary_Leader::UpdateCrossbowAimBoneRotation() {
    if (crossbowAimBone && IsCrossbowFiring())
        TurnAimBone(*crossbowAimBone, crossbowAimTarget_, crossbowAimBoneRotationOffset);
}

void AnimatorController_CodeMercenary_Leader::SetWeaponLevel(float level) {
    // Kept here as well as in the animator, because the leader's power-up reads it back through
    // weaponLevel() to raise it by one.
    weaponLevel_ = level;
    SetFloat(AnimParam_WeaponLevel, level);
}

bool AnimatorController_CodeMercenary_Leader::IsCrossbowFiring() const {
    return animator && animator->GetBool(AnimParam_CrossbowFiring);
}

void AnimatorController_CodeMercenary_Leader::Crossbow_StartFiring() {
    ToggleAlertState(true);
    if (animator) animator->CrossFadeSeconds(AnimState_CrossbowAiming, 0.1f);
    SetBool(AnimParam_CrossbowFiring, true);
}

void AnimatorController_CodeMercenary_Leader::Crossbow_EndFiring() {
    // Returning here leaves the firing flag set, so IsCrossbowFiring still answers true
    // afterwards.
    if (!isRunning()) return;

    SetBool(AnimParam_CrossbowFiring, false);
    readyToResetAlertLevel = true;
    ToggleAimLine(false);
}

void AnimatorController_CodeMercenary_Leader::ToggleAimLine(bool active) {
    if (aimLine) {
        aimLine->object().SetActive(active);
        // Redrawn as soon as it is shown, so that it does not appear along the aim it had when it
        // was hidden.
        if (active) aimLine->UpdateAimLine();
    }
    if (crossbowAimEffect) crossbowAimEffect->SetActive(active);
}

void AnimatorController_CodeMercenary_Leader::ChargeAttack_Standby() {
    // The hammer's Cancel also runs when a slam ends by itself, so this trigger may still be set.
    // Left standing, it could cut the new wind-up short.
    ResetTrigger(AnimParam_ChargeAttack_Cancel);
    if (animator) animator->CrossFadeSeconds(AnimState_ChargeAttack_Standby, 0.05f);
}

void AnimatorController_CodeMercenary_Leader::ChargeAttack_Unleash() { Play(AnimState_ChargeAttack_Unleash); }

void AnimatorController_CodeMercenary_Leader::AddForceWithPursue(const std::string& forceVectorString) {
    // The target is the hammer's nearest at the moment of the call, not the leader's current
    // target.
    if (combatWeapon && combatWeapon->nearestTarget())
        return combatWeapon->StartPursueTarget(combatWeapon->nearestTarget());

    AddForce(forceVectorString);
}

KOVA_TYPE(AnimatorStateMachine_CodeMercenary_Leader, StateBehaviour) { KOVA_FIELDS(hitCount); }

void AnimatorStateMachine_CodeMercenary_Leader::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    AnimatorController_CodeMercenary_Melee::BeginComboHit(animator, hitCount);
}

KOVA_TYPE(CodeMercenaryModel_Leader, CodeMercenaryModel) {
    KOVA_FIELDS(meleeWeapon, rangeWeapon, hitboxBinder, crossbowAimBone, crossbowFiringPoint, crossbowAimingEffect,
                aimLine, chargeAttackEffectGroup, chargeAttackStandbyEffect, slashWave, powerUpEffect,
                powerUpAuraEffect);
}

// Glow and aura are switched apart: ActivatePowerUp lights only the glow, while CancelPowerUp puts
// out both.
void CodeMercenaryModel_Leader::TogglePowerUpEffect(bool active) {
    if (powerUpEffect) powerUpEffect->SetActive(active);
}

void CodeMercenaryModel_Leader::TogglePowerUpAura(bool active) {
    if (powerUpAuraEffect) powerUpAuraEffect->SetActive(active);
}

}  // namespace kova
