#pragma once

#include "game/enemies/mercenary/EnemyCodeMercenaryStates.h"
#include "game/enemies/mercenary/Weapon_CodeMercenaryCombo.h"

namespace kova {

class AnimatorController_CodeMercenary_Staff;

/// A combo of three sweeps. It also answers the primary button of a playable body that carries it.
class Weapon_CodeMercenaryStaff : public Weapon_CodeMercenaryCombo {
public:
    static void Describe(TypeBuilder<Weapon_CodeMercenaryStaff>& type);

    Ref<AnimatorController_CodeMercenary_Staff> animatorController;

protected:
    void OnEntityModelSet(EntityModel& model) override;
    Ref<AnimatorController_CodeMercenary_Melee> comboAnimator() const override;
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
