#pragma once

#include "game/gadgets/weapons/CombatWeapon.h"

namespace kova {

class EntityAnimatorController;
class EntityModel;
class EntityModelBinder;
class IComboAttackAnimator;

/// Grax's suit as a melee weapon: the combo runs in his animator, and the suit's hit boxes sit on his model.
class Weapon_GraxCombatSuit : public CombatWeapon {
public:
    static void Describe(TypeBuilder<Weapon_GraxCombatSuit>& type);

    Ref<EntityModelBinder> modelBinder;
    Ref<EntityAnimatorController> animatorController;  ///< Runs the combo when it can.

    /// None when the animator controller runs no combo.
    Ref<IComboAttackAnimator> attackAnimatorController() const { return attackAnimatorController_; }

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

    Ref<IComboAttackAnimator> attackAnimatorController_;
};

}  // namespace kova
