#include "game/enemies/mercenary/Weapon_CodeMercenaryCombo.h"

#include "game/enemies/mercenary/CodeMercenaryAnimators.h"
#include "game/entities/EntityModel.h"

namespace kova {

KOVA_TYPE(Weapon_CodeMercenaryCombo, CombatWeapon) { KOVA_FIELDS(modelBinder); }

void Weapon_CodeMercenaryCombo::OnFirstFrame() {
    if (!modelBinder) return;

    modelBinder->EntityModelSetEvent.Subscribe(this, &Weapon_CodeMercenaryCombo::OnEntityModelSet);
    if (const auto model = modelBinder->selectedEntityModel()) OnEntityModelSet(*model);
}

void Weapon_CodeMercenaryCombo::OnActionButtonDown() { comboAnimator()->PressAttackButton(*this); }

void Weapon_CodeMercenaryCombo::StartAttack() { comboAnimator()->StartAttack(); }

void Weapon_CodeMercenaryCombo::ContinueNextHit() { comboAnimator()->ContinueNextHit(); }

void Weapon_CodeMercenaryCombo::CancelNextHit() {
    if (const auto animator = comboAnimator()) animator->CancelNextHit();
}

}  // namespace kova
