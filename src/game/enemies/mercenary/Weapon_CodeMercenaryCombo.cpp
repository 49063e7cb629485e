/*
 * Turns button presses and attack requests into calls on the animator that the derived weapon
 * supplies, and passes model changes on to it.
 */
#include "game/enemies/mercenary/Weapon_CodeMercenaryCombo.h"

#include "game/enemies/mercenary/CodeMercenaryAnimators.h"
#include "game/entities/EntityModel.h"

namespace kova {

KOVA_TYPE(Weapon_CodeMercenaryCombo, CombatWeapon) { KOVA_FIELDS(modelBinder); }

void Weapon_CodeMercenaryCombo::OnFirstFrame() {
    FollowModelBinder(modelBinder, &Weapon_CodeMercenaryCombo::OnEntityModelSet);
}

void Weapon_CodeMercenaryCombo::OnActionButtonDown() {
    const auto animator = comboAnimator();
    // With a maximum of 3 hits, the second argument is true for counts 0 to 2 and false from 3 on.
    PressComboButton(animator->isAttacking(), animator->currentHitCount < animator->maxAttackHitCount());
}

void Weapon_CodeMercenaryCombo::StartAttack() { comboAnimator()->StartAttack(); }

void Weapon_CodeMercenaryCombo::ContinueNextHit() { comboAnimator()->ContinueNextHit(); }

void Weapon_CodeMercenaryCombo::CancelNextHit() {
    // Unlike the other requests, a cancel is accepted without an animator and then does nothing.
    if (const auto animator = comboAnimator()) animator->CancelNextHit();
}

}  // namespace kova
