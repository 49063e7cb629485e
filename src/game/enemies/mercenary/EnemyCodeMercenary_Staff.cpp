/*
 * Fits the staff into the shared mercenary combat: the weapon plays its combo through the staff
 * animator and takes its hit boxes from the bound staff model. The decision state hands over to
 * the attack state, which fetches its weapon from the enemy that owns the machine.
 */
#include "game/enemies/mercenary/EnemyCodeMercenary_Staff.h"

#include "game/enemies/mercenary/CodeMercenaryAnimators.h"
#include "game/enemies/mercenary/CodeMercenaryModels.h"

namespace kova {

KOVA_TYPE(Weapon_CodeMercenaryStaff, Weapon_CodeMercenaryCombo) { KOVA_FIELDS(animatorController); }

Ref<AnimatorController_CodeMercenary_Melee> Weapon_CodeMercenaryStaff::comboAnimator() const {
    return animatorController;
}

// A model of another type leaves the current hit box binder in place.
void Weapon_CodeMercenaryStaff::OnEntityModelSet(EntityModel& model) {
    if (const auto staff = Ref(model).As<CodeMercenaryModel_Staff>()) SetHitboxBinder(staff->hitboxBinder);
}

KOVA_TYPE(EnemyCodeMercenary_Staff, EnemyCodeMercenary) { KOVA_FIELDS(weapon, attackRange); }

void EnemyCodeMercenary_Staff::InitializeStateMachine() {
    EnemyCodeMercenary::InitializeStateMachine();
    stateMachine()->AddStates<EnemyCodeMercenaryState_Staff_AttackDecision, EnemyCodeMercenaryState_Staff_Attack>();
}

bool EnemyCodeMercenary_Staff::IsAttacking() const {
    const auto staff = animationController.As<AnimatorController_CodeMercenary_Staff>();
    // A controller that is missing or of another type counts as not attacking.
    return staff && staff->isAttacking();
}

// Even without a target in sight it swings: the chase begins and ends within the same step.
void EnemyCodeMercenaryState_Staff_AttackDecision::update(float deltaTime) {
    EnemyCodeMercenaryState_AttackDecision::update(deltaTime);
    machine->changeState<EnemyCodeMercenaryState_Staff_Attack>();
}

Ref<CombatWeapon> EnemyCodeMercenaryState_Staff_Attack::comboWeapon() const {
    // The cast result is used unchecked, so this state belongs only in an
    // EnemyCodeMercenary_Staff's machine.
    return context.As<EnemyCodeMercenary_Staff>()->weapon;
}

}  // namespace kova
