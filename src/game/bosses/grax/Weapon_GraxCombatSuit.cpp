#include "game/bosses/grax/Weapon_GraxCombatSuit.h"

#include "game/bosses/grax/AnimatorController_Grax.h"
#include "game/entities/Entity.h"
#include "game/entities/EntityModel.h"
#include "game/entities/combat/HitBox.h"
#include "game/framework/time/GameTime.h"

namespace kova {

KOVA_TYPE(Weapon_GraxCombatSuit, CombatWeapon) { KOVA_FIELDS(modelBinder, animatorController); }

void Weapon_GraxCombatSuit::OnFirstFrame() {
    attackAnimatorController_ = animatorController.As<IComboAttackAnimator>();
    if (!modelBinder) return;

    modelBinder->EntityModelSetEvent.Subscribe(this, &Weapon_GraxCombatSuit::OnEntityModelSet);
    if (const auto model = modelBinder->selectedEntityModel()) OnEntityModelSet(*model);
}

void Weapon_GraxCombatSuit::OnEntityModelSet(EntityModel& model) {
    if (const auto binder = model.Get<EntityHitboxBinder>()) SetHitboxBinder(binder);
}

void Weapon_GraxCombatSuit::OnActionButtonDown() {
    if (!attackAnimatorController_) return;

    if (attackAnimatorController_->IsAttacking()) {
        ContinueNextHit();
    } else {
        if (!ownerEntity->isGrounded()) return;

        attackAnimatorController_->StartComboAttack();
        if (nearestTarget()) LockOnTarget(nearestTarget(), 1);
    }
    if (nearestTarget()) LockOnTarget(nearestTarget(), targetLockOnRotationSpeed * GameTime::deltaTime());
}

void Weapon_GraxCombatSuit::StartAttack() {
    if (attackAnimatorController_) attackAnimatorController_->StartComboAttack();
}

void Weapon_GraxCombatSuit::ContinueNextHit() {
    if (attackAnimatorController_) attackAnimatorController_->ContinueNextHit();
}

void Weapon_GraxCombatSuit::CancelNextHit() {
    if (attackAnimatorController_) attackAnimatorController_->CancelNextHit();
}

}  // namespace kova
