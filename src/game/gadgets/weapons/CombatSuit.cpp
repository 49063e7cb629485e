#include "game/gadgets/weapons/CombatSuit.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "game/data/save/SaveRecords.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"
#include "game/entities/animators/MeleeAnimators.h"
#include "game/entities/combat/HitBox.h"
#include "game/entities/combat/IllusionaryEntityController.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/gadgets/Feats.h"
#include "game/gadgets/WeaponEffects.h"
#include "game/level/hazards/Explosions.h"

namespace kova {

KOVA_TYPE(CombatSuitLevelStats) {
    KOVA_FIELDS(damageMultiplier, statusAilmentDurationMultiplier, maxChargeAttackLevel, hitEffectTemplate,
                blockEffectTemplate, attackEffectsGroupTemplate);
}

KOVA_TYPE(CombatSuit, CombatWeapon) {
    KOVA_FIELDS(statsList, forceDampMultiplierOnHit, buttonHoldDownDurationToStartCharging, chargeDuration_level1,
                chargeDuration_level2, chargeEffects, chargeCompletedEffectTemplates, chargeCompletedEffectOffset,
                branchAttackEffect, energyBlastTemplate, energyBlastPositionOffset, airAttackHeightOffset);
}

const CombatSuitLevelStats& CombatSuit::GetCurrentLevelStats() const {
    return LevelStatsUtility::GetCurrentStats(statsList, level);
}

void CombatSuit::Initialize(Ref<SceneObject> ownerEntityObject) {
    CombatWeapon::Initialize(ownerEntityObject);
    animatorController_ = ownerAnimator().As<PlayerAnimatorController_Kalder>();
    if (ownerEntityObject) illusionaryEntityController_ = ownerEntityObject->Get<IllusionaryEntityController>();
}

void CombatSuit::SetHitboxBinder(Ref<EntityHitboxBinder> entityHitboxBinder) {
    CombatWeapon::SetHitboxBinder(entityHitboxBinder);
    const CombatSuitLevelStats& stats = GetCurrentLevelStats();
    UpgradeHitBoxes(stats.damageMultiplier, stats.statusAilmentDurationMultiplier, stats.hitEffectTemplate,
                    stats.blockEffectTemplate);
}

void CombatSuit::OnActionButtonDown() {
    buttonDownTime_ = Time::now();
    animatorController_->isAttacking() ? ContinueNextHit() : StartAttack();

    const Ref<SceneObject> target = nearestTarget();
    if (target) {
        animatorController_->TogglePlayerRotationLock(true);
        LockOnTarget(target, 1);
    }
    animatorController_->SetIsAttackTargetInAir(IsInAir(target));
    readyToCharge_ =
        playerCharacterController->isGrounded() && !playerCharacterController->playerActionController->HasInteraction();
}

bool CombatSuit::IsInAir(Ref<SceneObject> target) const {
    return target && target->Get<Entity>() && target->position().y > ownerEntity->position().y + airAttackHeightOffset;
}

void CombatSuit::OnActionButtonPressed() {
    if (!readyToCharge_) return;
    if (!animatorController_->canCharge()) {
        if (isCharging_) CancelCharge();
        return;
    }

    const double held = Time::now() - buttonDownTime_;
    if (!isCharging_ && held > buttonHoldDownDurationToStartCharging) {
        SetIsCharging(true);
        SetChargeLevel(0);
        playerCharacterController->canMove = false;
    }
    if (!isCharging_) return;

    if (chargeLevel_ == 0 && held > chargeDuration_level1) SetChargeLevel(1);
    if (chargeLevel_ == 1 && held > chargeDuration_level2 && GetCurrentLevelStats().maxChargeAttackLevel > 1) {
        SetChargeLevel(2);
    }
}

void CombatSuit::Cancel() {
    CombatWeapon::Cancel();
    CancelCharge();
}

void CombatSuit::StartAttack() {
    isInitialAttack_ = true;
    animatorController_->StartAttack();
}

void CombatSuit::ContinueNextHit() {
    isInitialAttack_ = false;
    animatorController_->ContinueNextHit();
}

void CombatSuit::SetIsCharging(bool isCharging) {
    isCharging_ = isCharging;
    animatorController_->ToggleAttackCharging(isCharging);
}

void CombatSuit::SetChargeLevel(int chargeLevel) {
    const bool hasRisen = chargeLevel > std::exchange(chargeLevel_, chargeLevel);
    animatorController_->SetAttackChargeLevel(chargeLevel);

    for (int i = 0; i < std::ssize(chargeEffects); ++i) {
        if (chargeLevel <= 0 || i < chargeLevel) SetPlaying(chargeEffects[i], chargeLevel > 0);
    }
    if (hasRisen && chargeLevel <= std::ssize(chargeCompletedEffectTemplates)) {
        SpawnEffect(chargeCompletedEffectTemplates.at(chargeLevel - 1),
                    OffsetFrom(object(), chargeCompletedEffectOffset));
    }
}

// The charge level stays: the animator picks the released blow by it.
void CombatSuit::CancelCharge() {
    readyToCharge_ = false;
    SetIsCharging(false);
    for (const Ref<ParticleSystem>& effect : chargeEffects) SetPlaying(effect, false);
    playerCharacterController->canMove = true;
}

void CombatSuit::UnleashEnergyBlast() {
    Pool::Spawn(energyBlastTemplate, OffsetFrom(object(), energyBlastPositionOffset), kIdentity)->ownerEntity =
        ownerEntity;
}

void CombatSuit::ToggleBranchAttackEffect(bool active) {
    if (branchAttackEffect && active) branchAttackEffect->object().SetActive(true);
    SetPlaying(branchAttackEffect, active);
}

void CombatSuit::OnPreHitBoxHitTarget(HitBox& /*hitbox*/, Entity& target) { target.StopVelocity(); }

void CombatSuit::OnPostHitBoxHitTarget(HitBox& hitbox, Entity& target) {
    CombatWeapon::OnPostHitBoxHitTarget(hitbox, target);
    playerCharacterController->externalForce *= forceDampMultiplierOnHit;
    if (target.isDestroyed()) ReportFeat(&GameStatistics::destroyedEnemyCount_CombatSuit, "DestroyEnemyWithCombatSuit");
}

void CombatSuit::OnPursueTargetStarted() {
    if (isInitialAttack_ && illusionaryEntityController_) illusionaryEntityController_->TurnIllusionary();
}

void CombatSuit::OnPursueTargetEnded() {
    if (illusionaryEntityController_) illusionaryEntityController_->CancelIllusionary();
}

}  // namespace kova
