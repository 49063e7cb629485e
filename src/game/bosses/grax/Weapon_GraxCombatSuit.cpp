/*
 * Passes melee commands on to Grax's animator, which runs the combo, and takes the hit boxes from
 * his model. His states start, continue and cancel hits directly, while a button press goes
 * through PressComboButton. Where the animator controller cannot run combos, these calls do
 * nothing.
 */
#include "game/bosses/grax/Weapon_GraxCombatSuit.h"

#include "game/bosses/grax/AnimatorController_Grax.h"
#include "game/entities/Entity.h"
#include "game/entities/EntityModel.h"
#include "game/entities/combat/HitBox.h"

namespace kova {

KOVA_TYPE(Weapon_GraxCombatSuit, CombatWeapon) { KOVA_FIELDS(modelBinder, animatorController); }

void Weapon_GraxCombatSuit::OnFirstFrame() {
    attackAnimatorController_ = animatorController.As<IComboAttackAnimator>();
    FollowModelBinder(modelBinder, &Weapon_GraxCombatSuit::OnEntityModelSet);
}

void Weapon_GraxCombatSuit::OnEntityModelSet(EntityModel& model) {
    // A model without a hitbox binder leaves the one set before in place.
    if (const auto binder = model.Get<EntityHitboxBinder>()) SetHitboxBinder(binder);
}

void Weapon_GraxCombatSuit::OnActionButtonDown() {
    // The suit's combo has no cap of its own: the animator decides how far it runs.
    if (attackAnimatorController_) PressComboButton(attackAnimatorController_->IsAttacking(), true);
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
