#pragma once

#include "game/data/LevelStats.h"
#include "game/gadgets/weapons/CombatWeapon.h"

namespace kova {

class Entity;
class EntityHitboxBinder;
class ExplosionObject;
class HitBox;
class IllusionaryEntityController;
class ParticleSystem;
class PlayerAnimatorController_Kalder;

struct CombatSuitLevelStats : LevelStats {
    static void Describe(TypeBuilder<CombatSuitLevelStats>& type);

    float damageMultiplier = 1;
    float statusAilmentDurationMultiplier = 1;
    int maxChargeAttackLevel = 1;
    Ref<SceneObject> hitEffectTemplate;
    Ref<SceneObject> blockEffectTemplate;
    Ref<SceneObject> attackEffectsGroupTemplate;  ///< The costume controller puts it on the model.
};

/// Kalder's suit: a branching combo that opens with an untouchable lunge, and a blow charged by holding the button.
class CombatSuit : public CombatWeapon {
public:
    static void Describe(TypeBuilder<CombatSuit>& type);

    std::vector<CombatSuitLevelStats> statsList;
    float forceDampMultiplierOnHit = 0.3f;  ///< Brakes the wearer, so that he doesn't slide past what he hits.
    float buttonHoldDownDurationToStartCharging = 0.2f;
    float chargeDuration_level1 = 0.5f;  ///< Both counted from the press.
    float chargeDuration_level2 = 2;
    std::vector<Ref<ParticleSystem>> chargeEffects;  ///< One for each charge level, as are the templates.
    std::vector<Ref<SceneObject>> chargeCompletedEffectTemplates;
    Vec3 chargeCompletedEffectOffset;
    Ref<ParticleSystem> branchAttackEffect;
    Ref<ExplosionObject> energyBlastTemplate;
    Vec3 energyBlastPositionOffset;
    float airAttackHeightOffset = 0.5f;  ///< A target higher than this counts as in the air.

    const CombatSuitLevelStats& GetCurrentLevelStats() const;
    bool isCharging() const { return isCharging_; }
    int chargeLevel() const { return chargeLevel_; }

    void Initialize(Ref<SceneObject> ownerEntityObject) override;
    void SetHitboxBinder(Ref<EntityHitboxBinder> entityHitboxBinder) override;
    void OnActionButtonDown() override;
    void OnActionButtonPressed() override;
    void OnActionButtonUp() override { CancelCharge(); }
    void Cancel() override;

    void StartAttack() override;
    void ContinueNextHit() override;
    void CancelNextHit() override {}

    void UnleashEnergyBlast();
    void ToggleBranchAttackEffect(bool active);

protected:
    void OnPreHitBoxHitTarget(HitBox& hitbox, Entity& target) override;
    void OnPostHitBoxHitTarget(HitBox& hitbox, Entity& target) override;
    void OnPursueTargetStarted() override;
    void OnPursueTargetEnded() override;

private:
    bool IsInAir(Ref<SceneObject> target) const;
    void SetIsCharging(bool isCharging);
    void SetChargeLevel(int chargeLevel);
    void CancelCharge();

    Ref<PlayerAnimatorController_Kalder> animatorController_;
    Ref<IllusionaryEntityController> illusionaryEntityController_;
    double buttonDownTime_ = 0;
    bool readyToCharge_ = false;
    bool isInitialAttack_ = false;
    bool isCharging_ = false;
    int chargeLevel_ = 0;
};

}  // namespace kova
