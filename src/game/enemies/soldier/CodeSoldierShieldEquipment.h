#pragma once

#include "game/gadgets/gadgets/Gadget.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"

namespace kova {

class AnimatorController_CodeSoldier_Shield;
class EntityCharacterController;
class EntityModel;
class EntityModelBinder;
class WindResistor;

/// The shield crash: held in standby it gathers force, and released it throws its carrier forward behind the shield.
/// The effect parts come from the shield model.
class Weapon_CodeSoldierShield : public ControllableEntityWeapon {
public:
    static void Describe(TypeBuilder<Weapon_CodeSoldierShield>& type);

    Ref<EntityCharacterController> characterController;  ///< The button needs it.
    Ref<EntityModelBinder> modelBinder;
    Ref<AnimatorController_CodeSoldier_Shield> animatorController;
    float dashForceMin = 50;
    float dashForceMax = 200;
    float dashForceChargeRate = 10;  ///< A second.
    float energyCost = 1;            ///< Only characters of the squad pay it.
    float buttonHoldDownDurationToUnleashShieldCrash = 0.2f;
    float shieldCrashEffectDuration = 1;
    float playerFaceRotationSpeedWhileAiming = 1;
    Ref<SceneObject> shieldCrashEffectGroup;
    Ref<SceneObject> shieldCrashStandbyEffect;
    Ref<SceneObject> shieldCrashAimIndicator;  ///< Its length along Z shows the force.
    float shieldCrashAimIndicatorLengthMin = 0;
    float shieldCrashAimIndicatorLengthMax = 1.5f;

    bool isShieldCrashStandbying() const { return isShieldCrashStandbying_; }
    float currentDashForce() const { return currentDashForce_; }

    void ShieldCrashStandby();
    void UnleashShieldCrash();
    void OnShieldCrashFinished() { Cancel(); }
    void ResetCharacterController();
    void ToggleShieldCrashStandbyEffect(bool active);
    void ToggleShieldCrashEffectGroup(bool active);

    void OnActionButtonDown() override;
    void OnActionButtonPressed() override;
    void OnActionButtonUp() override;
    void Cancel() override;
    void Tick() override;

protected:
    void OnFirstFrame() override;

private:
    void OnEntityModelSet(EntityModel& model);
    void UpdateAimIndicator();
    void StartShieldCrashEffect();
    void StopShieldCrashEffect();
    Routine ShowShieldCrashEffect();

    RoutineHandle shieldCrashEffectActivationRoutine_;
    bool isShieldCrashStandbying_ = false;
    double buttonDownTime_ = 0;
    float currentDashForce_ = 0;
};

/// Raises the shield's guard: the guarding pose, and a footing that wind can't shift.
class Gadget_CodeSoldierShieldBarrier : public Gadget {
public:
    static void Describe(TypeBuilder<Gadget_CodeSoldierShieldBarrier>& type);

    Ref<EntityCharacterController> characterController;
    Ref<AnimatorController_CodeSoldier_Shield> animatorController;
    Ref<WindResistor> windResistor;
    float planarAccelWhileGuarding = 1;

    bool isActivated() const { return isActivated_; }
    void ToggleActive(bool isActivated);

    void OnActionButtonDown() override;
    void OnActionButtonPressed() override {}
    void OnActionButtonUp() override { Cancel(); }
    void Cancel() override;
    bool isRunning() const override { return isActivated_ || originalPlanarAccel_.has_value(); }

protected:
    void OnFirstFrame() override;

private:
    bool isActivated_ = false;
    std::optional<float> originalPlanarAccel_;
};

}  // namespace kova
