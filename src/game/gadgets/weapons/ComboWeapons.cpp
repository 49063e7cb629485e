#include "game/gadgets/weapons/ComboWeapons.h"

#include "game/data/save/SaveRecords.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"
#include "game/entities/animators/MeleeAnimators.h"
#include "game/entities/combat/HitBox.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/framework/time/GameTime.h"
#include "game/gadgets/Blast.h"
#include "game/gadgets/Feats.h"

namespace kova {

KOVA_TYPE(CombatGloveLevelStats) { KOVA_FIELDS(maxHitCount, damageMultiplier, hitEffectTemplate, blockEffectTemplate); }

KOVA_TYPE(ComboWeapon, CombatWeapon) { KOVA_FIELDS(statsList, lastHitForceMultiplier); }

void ComboWeapon::Initialize(Ref<SceneObject> ownerEntityObject) {
    CombatWeapon::Initialize(ownerEntityObject);
    animatorController_ = ownerAnimator().As<PlayerAnimatorController_Melee>();
}

void ComboWeapon::SetHitboxBinder(Ref<EntityHitboxBinder> entityHitboxBinder) {
    CombatWeapon::SetHitboxBinder(entityHitboxBinder);

    const CombatGloveLevelStats& stats = LevelStatsUtility::GetCurrentStats(statsList, level);
    UpgradeHitBoxes(stats.damageMultiplier, 1, stats.hitEffectTemplate, stats.blockEffectTemplate);
    hitboxBinder->hitboxHitForcePostProcessor = [self = Ref(this)](Vec3 push, const HitBox&) {
        const bool isLastHit = self && self->animatorController_->currentHitCount() == self->comboLength();
        return isLastHit ? push * self->lastHitForceMultiplier : push;
    };
}

void ComboWeapon::OnActionButtonDown() {
    const Ref<SceneObject> target = nearestTarget();
    if (animatorController_->isAttacking()) {
        if (animatorController_->currentHitCount() < comboLength()) ContinueNextHit();
        if (target) LockOnTarget(target, targetLockOnRotationSpeed * GameTime::deltaTime());
    } else if (playerCharacterController->isGrounded()) {
        StartAttack();
        if (target) LockOnTarget(target, 1);
    }
}

void ComboWeapon::StartAttack() { animatorController_->StartAttack(); }

void ComboWeapon::ContinueNextHit() { animatorController_->ContinueNextHit(); }

int ComboWeapon::comboLength() const { return LevelStatsUtility::GetCurrentStats(statsList, level).maxHitCount; }

KOVA_PLAIN_TYPE(CombatFist, ComboWeapon);

KOVA_TYPE(BlastComboWeapon, ComboWeapon) {
    KOVA_FIELDS(powerSmashBlastEffectTemplate, explosionTargetLayers, explosionRadius, explosionDamage, explosionForce);
}

void BlastComboWeapon::UnleashBlast(Vec3 center) {
    SpawnEffect(powerSmashBlastEffectTemplate, center, kIdentity);
    Blast{center, explosionRadius, explosionTargetLayers, explosionDamage, explosionForce, ownerEntity}.Detonate();
}

KOVA_PLAIN_TYPE(CombatGlove, BlastComboWeapon);

void CombatGlove::UnleashPowerSmash() { UnleashBlast(position()); }

void CombatGlove::OnPostHitBoxHitTarget(HitBox& hitbox, Entity& target) {
    BlastComboWeapon::OnPostHitBoxHitTarget(hitbox, target);
    if (target.isDestroyed()) ReportFeat(&GameStatistics::destroyedEnemyCount_DunmoPunch, "DestroyEnemyWithDunmoPunch");
}

KOVA_TYPE(CombatArmor, BlastComboWeapon) { KOVA_FIELDS(slamPoint, maxHitCount); }

void CombatArmor::OnActionButtonDown() {
    const auto nessa = animatorController_.As<PlayerAnimatorController_Nessa>();
    if (nessa && nessa->isSlamming()) return;
    BlastComboWeapon::OnActionButtonDown();
}

void CombatArmor::UnleashArmorSlam() { UnleashBlast(slamPoint->position()); }

}  // namespace kova
