#include "game/enemies/mercenary/EnemyCodeMercenary_Staff.h"

#include "game/enemies/mercenary/CodeMercenaryAnimators.h"
#include "game/enemies/mercenary/CodeMercenaryModels.h"

namespace kova {

KOVA_TYPE(Weapon_CodeMercenaryStaff, CombatWeapon) { KOVA_FIELDS(modelBinder, animatorController); }

void Weapon_CodeMercenaryStaff::OnFirstFrame() {
    if (!modelBinder) return;

    modelBinder->EntityModelSetEvent.Subscribe(this, &Weapon_CodeMercenaryStaff::OnEntityModelSet);
    if (const auto model = modelBinder->selectedEntityModel()) OnEntityModelSet(*model);
}

void Weapon_CodeMercenaryStaff::OnEntityModelSet(EntityModel& model) {
    if (const auto staff = Ref(model).As<CodeMercenaryModel_Staff>()) SetHitboxBinder(staff->hitboxBinder);
}

void Weapon_CodeMercenaryStaff::OnActionButtonDown() { animatorController->PressAttackButton(*this); }

void Weapon_CodeMercenaryStaff::StartAttack() { animatorController->StartAttack(); }

void Weapon_CodeMercenaryStaff::ContinueNextHit() { animatorController->ContinueNextHit(); }

void Weapon_CodeMercenaryStaff::CancelNextHit() {
    if (animatorController) animatorController->CancelNextHit();
}

KOVA_TYPE(EnemyCodeMercenary_Staff, EnemyCodeMercenary) { KOVA_FIELDS(weapon, attackRange); }

void EnemyCodeMercenary_Staff::InitializeStateMachine() {
    EnemyCodeMercenary::InitializeStateMachine();
    stateMachine()->AddStates<EnemyCodeMercenaryState_Staff_AttackDecision, EnemyCodeMercenaryState_Staff_Attack>();
}

bool EnemyCodeMercenary_Staff::IsAttacking() const {
    const auto staff = animationController.As<AnimatorController_CodeMercenary_Staff>();
    return staff && staff->isAttacking();
}

// Even without a target in sight it swings: the chase begins and ends within the same step.
void EnemyCodeMercenaryState_Staff_AttackDecision::update(float deltaTime) {
    EnemyCodeMercenaryState_AttackDecision::update(deltaTime);
    machine->changeState<EnemyCodeMercenaryState_Staff_Attack>();
}

Ref<CombatWeapon> EnemyCodeMercenaryState_Staff_Attack::comboWeapon() const {
    return context.As<EnemyCodeMercenary_Staff>()->weapon;
}

}  // namespace kova
