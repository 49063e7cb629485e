#pragma once

#include "game/gadgets/weapons/CombatWeapon.h"

namespace kova {

class AnimatorController_CodeMercenary_Melee;
class EntityModel;
class EntityModelBinder;

/// What the mercenaries' close-combat weapons share: the blows are their animator's combo, so a request for one goes
/// there, as does the primary button of a playable body that carries the weapon; and the hit boxes and effects come
/// from whichever model is bound.
class Weapon_CodeMercenaryCombo : public CombatWeapon {
public:
    static void Describe(TypeBuilder<Weapon_CodeMercenaryCombo>& type);

    Ref<EntityModelBinder> modelBinder;

    void OnActionButtonDown() override;
    void OnActionButtonPressed() override {}
    void OnActionButtonUp() override {}
    void StartAttack() override;
    void ContinueNextHit() override;
    void CancelNextHit() override;

protected:
    void OnFirstFrame() override;
    virtual void OnEntityModelSet(EntityModel& model) = 0;
    virtual Ref<AnimatorController_CodeMercenary_Melee> comboAnimator() const = 0;
};

}  // namespace kova
