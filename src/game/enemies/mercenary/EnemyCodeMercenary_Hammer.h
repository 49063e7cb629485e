#pragma once

#include "game/enemies/core/AttackState.h"
#include "game/enemies/mercenary/EnemyCodeMercenaryStates.h"
#include "game/enemies/mercenary/Weapon_CodeMercenaryCombo.h"

namespace kova {

class AnimatorController_CodeMercenary_Hammer;
class EntityCharacterController;

/// A two-blow combo, and a ground smash that is charged on the spot and then dashes forward. It also answers the
/// primary button of a playable body that carries it.
class Weapon_CodeMercenaryHammer : public Weapon_CodeMercenaryCombo {
public:
    static void Describe(TypeBuilder<Weapon_CodeMercenaryHammer>& type);

    Ref<EntityCharacterController> characterController;  ///< Free to move again once a smash is over.
    Ref<AnimatorController_CodeMercenary_Hammer> animatorController;
    float dashForceMin = 50;
    float dashForceMax = 200;
    float dashForceChargeRate = 10;  ///< A second of charging.
    float energyCost = 1;            ///< Taken from a playable owner at each smash, however little it has.
    float hammerSmashEffectDuration = 1;
    float hammerSmashAimIndicatorLengthMin = 0;
    float hammerSmashAimIndicatorLengthMax = 1.5f;
    float hammerSmashEffectDelay = 0.1f;

    bool isHammerSmashStandbying() const { return isHammerSmashStandbying_; }
    float currentDashForce() const { return currentDashForce_; }

    void Tick() override;
    void Cancel() override;

    void HammerSmashStandby();
    void UnleashHammerSmash();
    void ActivateHammerSmashEffect();
    void DeactivateHammerSmashEffect();
    void ToggleHammerSmashStandbyEffect(bool active);
    void ToggleHammerChargeEffect(bool active);
    void ToggleHammerSmashEffectGroup(bool active);
    void ResetCharacterController();
    void OnHammerSmashFinished() { Cancel(); }
    void UpdateHammerSmashAimIndicator();

protected:
    void OnEntityModelSet(EntityModel& model) override;
    Ref<AnimatorController_CodeMercenary_Melee> comboAnimator() const override;

private:
    Routine ShowHammerSmashEffect();

    Ref<SceneObject> hammerSmashEffectGroup_;
    Ref<SceneObject> hammerSmashStandbyEffect_;
    Ref<SceneObject> hammerChargeEffect_;
    Ref<SceneObject> hammerSmashAimIndicator_;
    RoutineHandle hammerSmashEffectActivationRoutine_;
    bool isHammerSmashStandbying_ = false;
    float currentDashForce_ = 0;
};

/// The heavy mercenary. Its smash is slow to charge and cannot be sidestepped by it, so the charge is the opening.
class EnemyCodeMercenary_Hammer : public EnemyCodeMercenary {
public:
    static void Describe(TypeBuilder<EnemyCodeMercenary_Hammer>& type);

    Ref<Weapon_CodeMercenaryHammer> weapon;
    float attackRange = 3;
    float hammerSmashRange = 2;  ///< Read by no choice of attack: the smash comes at any distance.
    float hammerSmashStandbyDuration = 2;
    float hammerSmashUnleashInterval = 4;  ///< Read by no choice of attack either.

    double lastHammerSmashUnleashedTime = 0;

    float GetAttackRange() const override { return attackRange; }
    void HammerSmashStandby();
    void UnleashHammerSmash();
    bool IsHammerSmashCooldownCompleted() const;

protected:
    void InitializeStateMachine() override;
    void OnKilled(Ref<Entity> attacker) override;
};

/// Between the combo and the smash, at even odds.
class EnemyCodeMercenaryState_Hammer_AttackDecision : public EnemyCodeMercenaryState_AttackDecision {
public:
    void update(float deltaTime) override;
};

/// Its combo goes on only while the target stays within reach.
class EnemyCodeMercenaryState_Hammer_Attack : public EnemyCodeMercenaryState_MeleeCombo {
protected:
    Ref<CombatWeapon> comboWeapon() const override;
    bool ShouldFollowUp() const override { return IsTargetInReach(); }
};

/// The charge and the dash. It does not sidestep meanwhile; a hurt breaks the charge off, and once the hurt is over
/// it chooses again.
class EnemyCodeMercenaryState_Hammer_HammerSmash
    : public AttackState<EnemyCodeMercenary, EnemyCodeMercenaryState_AttackDecision> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    void OnInterrupted() override;

    Ref<EnemyCodeMercenary_Hammer> agent_;
    Ref<AnimatorController_CodeMercenary_Hammer> animationController_;
    float elapsedStandbyTime_ = 0;
    bool isHammerSmashUnleashed_ = false;
    bool couldEvade_ = true;  ///< What the template allowed before the smash took it away.
};

}  // namespace kova
