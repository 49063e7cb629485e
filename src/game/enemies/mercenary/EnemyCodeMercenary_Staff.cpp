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

void EnemyCodeMercenaryState_Staff_Attack::begin() {
    agent_ = context.As<EnemyCodeMercenary_Staff>();
    animationController_ = context->animationController.As<AnimatorController_CodeMercenary_Staff>();
    StopListening();
    context->HurtEvent.Subscribe(this, &EnemyCodeMercenaryState_Staff_Attack::OnHurt);
    animationController_->AttackStateEnterEvent.Subscribe(this,
                                                          &EnemyCodeMercenaryState_Staff_Attack::OnAttackStateEnter);
    context->movementSpeed = 0;
    if (context->invisible()) context->BeInvisible(false);
    agent_->weapon->StartAttack();
}

void EnemyCodeMercenaryState_Staff_Attack::update(float) {
    if (context->isAirborne() || animationController_->IsAttacking()) return;

    const bool isTargetInReach =
        context->currentTarget && context->IsNearerThan(agent_->attackRange, context->currentTarget->position());
    if (animationController_->currentHitCount >= AnimatorController_CodeMercenary_Staff::MaxAttackHitCount) {
        animationController_->currentHitCount = 0;
        context->TriggerTiredness(true);
    } else if (!isTargetInReach || !context->SeesCurrentTarget()) {
        machine->changeState<EnemyCodeMercenaryState_Seek>();
    }
}

void EnemyCodeMercenaryState_Staff_Attack::end() {
    StopListening();
    agent_->weapon->CancelNextHit();
}

void EnemyCodeMercenaryState_Staff_Attack::StopListening() {
    context->HurtEvent.Unsubscribe(this, &EnemyCodeMercenaryState_Staff_Attack::OnHurt);
    if (animationController_) {
        animationController_->AttackStateEnterEvent.Unsubscribe(
            this, &EnemyCodeMercenaryState_Staff_Attack::OnAttackStateEnter);
    }
}

void EnemyCodeMercenaryState_Staff_Attack::OnHurt() { agent_->weapon->CancelNextHit(); }

void EnemyCodeMercenaryState_Staff_Attack::OnAttackStateEnter() {
    if (!context->currentTarget) return;

    context->TurnTowards(context->currentTarget->position());
    agent_->weapon->ContinueNextHit();
}

}  // namespace kova
