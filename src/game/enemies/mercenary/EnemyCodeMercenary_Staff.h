#pragma once

#include "game/enemies/mercenary/EnemyCodeMercenaryStates.h"
#include "game/gadgets/weapons/CombatWeapon.h"

namespace kova {

class AnimatorController_CodeMercenary_Staff;
class EntityModel;
class EntityModelBinder;

/// A combo of three sweeps. It also answers the primary button of a playable body that carries it.
class Weapon_CodeMercenaryStaff : public CombatWeapon {
public:
    static void Describe(TypeBuilder<Weapon_CodeMercenaryStaff>& type);

    Ref<EntityModelBinder> modelBinder;
    Ref<AnimatorController_CodeMercenary_Staff> animatorController;

    void OnActionButtonDown() override;
    void OnActionButtonPressed() override {}
    void OnActionButtonUp() override {}
    void StartAttack() override;
    void ContinueNextHit() override;
    void CancelNextHit() override;

protected:
    void OnFirstFrame() override;
    virtual void OnEntityModelSet(EntityModel& model);
};

/// The quick mercenary. It swings once after every sidestep, wherever it lands, and tires after a full combo.
class EnemyCodeMercenary_Staff : public EnemyCodeMercenary {
public:
    static void Describe(TypeBuilder<EnemyCodeMercenary_Staff>& type);

    Ref<Weapon_CodeMercenaryStaff> weapon;
    float attackRange = 3;  ///< Planar; also how close the target must stay for it to wait after a cut-short combo.

    float GetAttackRange() const override { return attackRange; }
    bool IsAttacking() const;

protected:
    void InitializeStateMachine() override;
};

class EnemyCodeMercenaryState_Staff_AttackDecision : public EnemyCodeMercenaryState_AttackDecision {
public:
    void update(float deltaTime) override;
};

/// Every blow turns to the target and calls for the next.
class EnemyCodeMercenaryState_Staff_Attack : public EnemyCodeMercenaryState_MeleeCombo {
protected:
    Ref<CombatWeapon> comboWeapon() const override;
};

}  // namespace kova
