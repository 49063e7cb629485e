#pragma once

#include "game/enemies/core/AttackState.h"
#include "game/enemies/soldier/EnemyCodeSoldierStates.h"
#include "game/gadgets/weapons/CombatWeapon.h"

namespace kova {

class AnimatorController_CodeSoldier_Baton;
class EntityModel;
class EntityModelBinder;

/// A combo of up to three blows. It also answers the primary button of a playable body that carries it.
class Weapon_CodeSoldierBaton : public CombatWeapon {
public:
    static void Describe(TypeBuilder<Weapon_CodeSoldierBaton>& type);

    Ref<EntityModelBinder> modelBinder;
    Ref<AnimatorController_CodeSoldier_Baton> animatorController;

    void OnActionButtonDown() override;
    void OnActionButtonPressed() override {}
    void OnActionButtonUp() override {}

    void StartAttack() override;
    void ContinueNextHit() override;
    void CancelNextHit() override;

protected:
    void OnFirstFrame() override;

private:
    void OnEntityModelSet(EntityModel& model);
};

/// The soldier that closes in and strikes.
class EnemyCodeSoldier_Baton : public EnemyCodeSoldier {
public:
    static void Describe(TypeBuilder<EnemyCodeSoldier_Baton>& type);

    Ref<EntityModelBinder> modelBinder;
    Ref<Weapon_CodeSoldierBaton> weapon;
    float attackRange = 3;

    float GetAttackRange() const override { return attackRange; }
    bool IsAttacking() const;

protected:
    void InitializeStateMachine() override;
};

class EnemyCodeSoldierState_Baton_AttackDecision : public EnemyCodeSoldierState_AttackDecision {
public:
    void update(float deltaTime) override;
};

/// One combo a visit. After it the soldier stands for as long as the target stays close, which is the opening to use.
class EnemyCodeSoldierState_Baton_Attack : public AttackState<EnemyCodeSoldier, EnemyCodeSoldierState_AttackDecision> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    void OnInterrupted() override { agent_->weapon->CancelNextHit(); }
    void OnAttackStateEnter();
    bool IsTargetInReach() const;

    Ref<EnemyCodeSoldier_Baton> agent_;
    Ref<AnimatorController_CodeSoldier_Baton> animationController_;
};

}  // namespace kova
