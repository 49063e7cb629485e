/*
 * Gives the baton soldier its combo, with one weapon that serves both a player's button and the
 * enemy's AI. The AI goes from the decision to the attack state, which starts the first blow
 * through the weapon. The animator then reports the start of each blow, and the state answers by
 * asking for another while the target is in reach. Leaving the state cancels the next hit and ends
 * the subscription.
 */
#include "game/enemies/soldier/EnemyCodeSoldier_Baton.h"

#include "game/enemies/soldier/CodeSoldierAnimators.h"
#include "game/enemies/soldier/CodeSoldierModels.h"

namespace kova {

KOVA_TYPE(Weapon_CodeSoldierBaton, CombatWeapon) { KOVA_FIELDS(modelBinder, animatorController); }

void Weapon_CodeSoldierBaton::OnFirstFrame() {
    FollowModelBinder(modelBinder, &Weapon_CodeSoldierBaton::OnEntityModelSet);
}

void Weapon_CodeSoldierBaton::OnEntityModelSet(EntityModel& model) {
    // The hitboxes belong to the model, so they are replaced each time a baton model is bound.
    // Another kind of model leaves the present ones in place.
    if (const auto soldier = Ref(model).As<CodeSoldierModel_Baton>()) SetHitboxBinder(soldier->hitboxBinder);
}

void Weapon_CodeSoldierBaton::OnActionButtonDown() {
    // Passes on whether a combo is running and whether it has room for another hit: with a limit
    // of 3, a count of 2 still has room and a count of 3 doesn't.
    PressComboButton(animatorController->isAttacking(),
                     animatorController->currentHitCount < AnimatorController_CodeSoldier_Baton::MaxAttackHitCount);
}

void Weapon_CodeSoldierBaton::StartAttack() { animatorController->StartAttack(); }

void Weapon_CodeSoldierBaton::ContinueNextHit() { animatorController->ContinueNextHit(); }

void Weapon_CodeSoldierBaton::CancelNextHit() {
    if (animatorController) animatorController->CancelNextHit();
}

KOVA_TYPE(EnemyCodeSoldier_Baton, EnemyCodeSoldier) { KOVA_FIELDS(modelBinder, weapon, attackRange); }

void EnemyCodeSoldier_Baton::InitializeStateMachine() {
    // Has to come first, because it creates the machine that the next line adds to. The decision
    // state is then added before the attack, in the order the base class asks for.
    EnemyCodeSoldier::InitializeStateMachine();
    stateMachine()->AddStates<EnemyCodeSoldierState_Baton_AttackDecision, EnemyCodeSoldierState_Baton_Attack>();
}

bool EnemyCodeSoldier_Baton::IsAttacking() const {
    const auto baton = animationController.As<AnimatorController_CodeSoldier_Baton>();
    // Without a baton animator this is false, so the attack state won't wait for a blow that can't
    // be played.
    return baton && baton->isAttacking();
}

void EnemyCodeSoldierState_Baton_AttackDecision::update(float) {
    // Range isn't tested again here, since the pursuit did so before it handed over.
    if (context->SeesCurrentTarget()) {
        machine->changeState<EnemyCodeSoldierState_Baton_Attack>();
    } else {
        machine->changeState<EnemyCodeSoldierState_Seek>();
    }
}

void EnemyCodeSoldierState_Baton_Attack::begin() {
    AttackState::begin();
    agent_ = context.As<EnemyCodeSoldier_Baton>();
    animationController_ = context->animationController.As<AnimatorController_CodeSoldier_Baton>();
    if (animationController_) {
        // Subscribed before the attack is started, so that the first blow's event can't be missed.
        animationController_->AttackStateEnterEvent.Subscribe(this,
                                                              &EnemyCodeSoldierState_Baton_Attack::OnAttackStateEnter);
    }
    context->movementSpeed = 0;
    agent_->weapon->StartAttack();
}

void EnemyCodeSoldierState_Baton_Attack::update(float) {
    // A blow that has begun is allowed to finish, even if the target has left its reach or gone
    // out of sight.
    if (context->isAirborne() || agent_->IsAttacking()) return;
    if (!IsTargetInReach() || !context->SeesCurrentTarget()) machine->changeState<EnemyCodeSoldierState_Seek>();
}

void EnemyCodeSoldierState_Baton_Attack::end() {
    AttackState::end();
    if (animationController_) {
        // Pairs with the subscription in begin(). Without it, a later attack would add the handler
        // again and a state that has ended would still answer blows.
        animationController_->AttackStateEnterEvent.Unsubscribe(
            this, &EnemyCodeSoldierState_Baton_Attack::OnAttackStateEnter);
    }
    agent_->weapon->CancelNextHit();
}

void EnemyCodeSoldierState_Baton_Attack::OnAttackStateEnter() {
    // A target out of reach at the start of a blow gets no follow-up, so the combo ends there. If
    // it is in reach, the soldier turns to it and asks for the next hit: a target that steps away
    // during blow one stops the chain when blow two starts.
    if (!IsTargetInReach()) return;

    context->TurnTowards(context->currentTarget->position());
    agent_->weapon->ContinueNextHit();
}

bool EnemyCodeSoldierState_Baton_Attack::IsTargetInReach() const {
    return context->currentTarget && context->IsNearerThan(agent_->attackRange, context->currentTarget->position());
}

}  // namespace kova
