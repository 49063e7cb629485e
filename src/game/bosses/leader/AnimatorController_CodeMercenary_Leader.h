#pragma once

#include "game/enemies/mercenary/CodeMercenaryAnimators.h"
#include "game/enemies/mercenary/CodeMercenaryModels.h"

namespace kova {

class AimLine;
class CombatWeapon;
class EntityHitboxBinder;
class EntityModelBinder;
class SlashWave;

/// Animates the mercenaries' leader: the mercenary's bearing, sidesteps and tiredness, a hammer combo of up to five
/// blows, the crossbow's aim pose with its guide line, the rush, the charged slam and the weapon level.
class AnimatorController_CodeMercenary_Leader : public AnimatorController_CodeMercenary_Melee {
public:
    static void Describe(TypeBuilder<AnimatorController_CodeMercenary_Leader>& type);

    static constexpr int MaxAttackHitCount = 5;
    static constexpr int ChargeAttackHitCountThreshold = 3;
    static constexpr int TiredHitCountThreshold = 3;
    static constexpr int AnimatorUpperPartLayer = 1;

    static constexpr AnimatorId AnimParam_ChargeAttack_Cancel = "chargeAttackCancelled";
    static constexpr AnimatorId AnimParam_WeaponLevel = "weaponLevel";
    static constexpr AnimatorId AnimParam_OnRushAttack = "onRushAttack";
    static constexpr AnimatorId AnimParam_CrossbowFiring = "isCrossbowFiring";
    static constexpr AnimatorId AnimState_CrossbowAiming = "Crossbow_Aim";
    static constexpr AnimatorId AnimState_ChargeAttack_Standby = "ChargeAttack_Standby";
    static constexpr AnimatorId AnimState_ChargeAttack_Unleash = "ChargeAttack_Unleash";
    static constexpr AnimatorId AnimTag_ChargeAttack = "chargeAttack";

    Ref<EntityModelBinder> modelBinder;
    Ref<SceneObject> crossbowAimBone;  ///< From the model: the arm that holds the crossbow.
    Vec3 crossbowAimBoneRotationOffset;
    Ref<SceneObject> crossbowAimEffect;
    Ref<AimLine> aimLine;
    Ref<CombatWeapon> combatWeapon;  ///< The hammer, whose lunge a blow's clip may ask for.

    int maxAttackHitCount() const override { return MaxAttackHitCount; }
    float weaponLevel() const { return weaponLevel_; }
    void SetWeaponLevel(float level);
    Ref<SceneObject> crossbowAimTarget() const { return crossbowAimTarget_; }
    void SetCrossbowAimTarget(Ref<SceneObject> target) { crossbowAimTarget_ = target; }

    bool IsPlayingChargeAttack() const { return IsInStateTagged(AnimTag_ChargeAttack); }
    bool IsCrossbowFiring() const;
    bool isRunning() const { return isAnimatorActive() && isEnabled(); }  ///< Off screen, it is not.
    void Crossbow_StartFiring();
    void Crossbow_EndFiring();  ///< Only while the animator runs, so an unseen leader keeps his pose.
    void ToggleAimLine(bool active);
    void ToggleRushAttack(bool active) { SetBool(AnimParam_OnRushAttack, active); }
    void ChargeAttack_Standby();
    void ChargeAttack_Unleash();
    void ChargeAttack_Cancel() { SetTrigger(AnimParam_ChargeAttack_Cancel); }

    /// With a target near the hammer the blow lunges at it; without one, the clip's push.
    void AddForceWithPursue(const std::string& forceVectorString) override;

protected:
    void OnFirstFrame() override;
    void LateTick() override;

private:
    void OnEntityModelSet(EntityModel& model);
    void UpdateCrossbowAimBoneRotation();

    float weaponLevel_ = 1;
    Ref<SceneObject> crossbowAimTarget_;
};

/// Goes on each blow of the leader's hammer combo, numbered from 1, and reports which blow is starting.
class AnimatorStateMachine_CodeMercenary_Leader : public StateBehaviour {
public:
    static void Describe(TypeBuilder<AnimatorStateMachine_CodeMercenary_Leader>& type);

    int hitCount = 0;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
};

/// The leader's body: his hammer and crossbow, the arm that aims, the slam's effects and wave, and the glow of his
/// power-up.
class CodeMercenaryModel_Leader : public CodeMercenaryModel {
public:
    static void Describe(TypeBuilder<CodeMercenaryModel_Leader>& type);

    Ref<SceneObject> meleeWeapon;
    Ref<SceneObject> rangeWeapon;
    Ref<EntityHitboxBinder> hitboxBinder;
    Ref<SceneObject> crossbowAimBone;
    Ref<SceneObject> crossbowFiringPoint;
    Ref<SceneObject> crossbowAimingEffect;
    Ref<AimLine> aimLine;
    Ref<SceneObject> chargeAttackEffectGroup;
    Ref<SceneObject> chargeAttackStandbyEffect;
    Ref<SlashWave> slashWave;
    Ref<SceneObject> powerUpEffect;
    Ref<SceneObject> powerUpAuraEffect;

    void TogglePowerUpEffect(bool active);
    void TogglePowerUpAura(bool active);
};

}  // namespace kova
