#pragma once

#include <optional>

#include "game/enemies/core/AIStateMachine.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/framework/helpers/Ranges.h"

namespace kova {

class AnimatorController_Grax;
class CombatWeapon;
class EntityModel;
class EntityModelBinder;
class EntityModel_Grax;
class ExplosionObject;
class IllusionaryEntityController;
class ProjectileWeapon;

/// Grax in his combat suit, the agile boss. He stands his ground in perfect evade, where blows pass through him and
/// make him leap back in a moment of slow motion and strike back. Between his moves he throws pins from his hands or
/// in a fan, and closes in with plasma blades in a combo; after each attack he stands open for a moment, which is when
/// he can be hurt. At 30 % health he powers up once, and from then on every combo ends in a slash beam.
/// Scripts enable the component to start the fight; he acts only while it is enabled.
class Enemy_Grax_BossMode : public GenericEnemy {
public:
    static void Describe(TypeBuilder<Enemy_Grax_BossMode>& type);

    Ref<AnimatorController_Grax> animationController;
    Ref<EntityModelBinder> entityModelBinder;
    Ref<CombatWeapon> combatWeapon;  ///< His combo needs the suit.
    Ref<IllusionaryEntityController> illusionaryEntityController;
    int bossLevel = 0;  ///< 2 when powered up, 1 after; 0 and 1 both pick the first pin weapon and landing blast.
    std::vector<Ref<ProjectileWeapon>> pinProjectileWeapons;  ///< By boss level.
    Ref<SceneObject> pinFiringPoint_LeftHand;
    Ref<SceneObject> pinFiringPoint_RightHand;
    Ref<SceneObject> pinFiringPoint_Radial;
    float throwPinsLinearDelay = 0.2f;  ///< From the throw's start to the pin leaving the hand.
    float throwPinsLinearInterval = 0.3f;
    float throwPinsLinearCooldownDuration = 0.3f;
    float throwPinsLinearAimLookAheadTimeMultiplier = 5;
    IntRange throwPinLinearCountRange{3, 5};  ///< Min inclusive, max exclusive.
    int throwPinsRadialProjectileCount = 5;
    int throwPinsRadialAngleInterval = 10;                ///< Degrees between neighbouring pins.
    float throwPinsRadialAimLookAheadTimeMultiplier = 1;  ///< Of the slash beam too.
    float throwPinsRadialCooldownDuration = 0.5f;
    float meleeAttackCooldownDuration = 1;
    std::vector<Ref<ExplosionObject>> airDropSmashEffectTemplates;  ///< By boss level.
    Vec3 airDropSmashEffectOffset;                                  ///< Along the world's axes.
    float evadeForce = 20;
    float evadeSlowDownTimeScale = 0.1f;
    float evadeSlowDownTimeDuration = 0.02f;  ///< Of slowed time: at 0.1 it lasts ten times as long.
    Ref<SceneObject> evadeEffectTemplate;
    Vec3 evadeEffectOffset;  ///< Along the world's axes.
    FloatRange attackIntervalRange{2, 4};
    float pursueAttackDistanceMin = 8;  ///< Farther off, he always closes in with his combo.
    float counterAttackThrowPinsProbability = 0.3f;
    float counterAttackNearDistance = 1.5f;  ///< Nearer, he always strikes back with his blades.
    Ref<ProjectileWeapon> slashBeamWeapon;
    float slashBeamCooldownDuration = 0.5f;
    Ref<SceneObject> preAttackIndicator;  ///< Must hide itself: he only ever shows it.
    Ref<SceneObject> openingIndicator;    ///< Shown while a blow would hurt him, and hidden while it would pass.
    /// Seconds before the opening after an attack closes that its mark goes out, so that a throw begun while the mark
    /// shows is still in time to land.
    float openingIndicatorLead = 0;
    float preAttackStandbyDuration = 0.3f;
    float hpPercentLeftToPowerUp = 0.3f;  ///< Of `hpMax`.
    float powerUpDuration = 1;
    float maxImmobilizeDuration = 3;  ///< Longest hurt or stun in a row, in scaled seconds; then he breaks free.
    bool addCameraLockOnTargetOnStart = true;

    int lastThrowPinHand = 1;  ///< −1 left, 1 right; the next throw uses the other.
    float elapsedImmobilzeTime = 0;

    /// From his first frame.
    Ref<AIStateMachine<Enemy_Grax_BossMode>> stateMachine() const { return stateMachine_.get(); }
    /// None while the bound model is of another kind.
    Ref<EntityModel_Grax> entityModel() const { return entityModel_; }

    /// The attack that the telegraph leads to.
    std::optional<AIStateType> selectedAttackStateType() const { return selectedAttackStateType_; }
    void SetSelectedAttackStateType(std::optional<AIStateType> type) { selectedAttackStateType_ = type; }

    // For his states

    template <class State>
    void StartAttackStandby() {
        StartAttackStandby(AIStateType::Of<State>());
    }
    void StartAttackStandby(AIStateType nextAttackStateType);
    void ShowPreAttackIndicator();
    void EnablePerfectEvade();
    void CancelPerfectEvade();
    /// Drops his guard in the opening after an attack, which closes `timeLeft` seconds from now.
    void StayOpen(float timeLeft);
    void TurnIllusionary();
    void CancelIllusionary();
    void StartEvade();
    bool IsPowerUp() const { return bossLevel > 1; }
    bool ShouldPowerUp() const;
    void ActivatePowerUp();
    void CancelPowerUp();
    void TogglePlasmaBlades(bool active);
    void ToggleElectricField(bool active);
    void TriggerThrowPinsLinear();
    void CancelThrowPinsLinear() { throwPinsLinearRoutine_.Stop(); }
    void TriggerThrowPinsRadial();
    void TriggerPlasmaSlashBeam();
    Ref<ProjectileWeapon> GetPinProjectileWeapon() const;
    void FirePinProjectile(Vec3 position, Quat rotation);
    void OnThrowPinsLinear_ReadyToThrow(int hand);
    /// Where a throw leads its target: its place plus `multiplier` frames of its velocity.
    Vec3 AimPoint(float lookAheadTimeMultiplier) const;
    bool IsCurrentTargetImmobilized() const;
    float SquaredDistanceToTarget() const;  ///< On the ground plane.

    void StopVelocity() override;
    void ResetStats() override;
    void OnEnterPit() override;
    void OnDamagePassedBy(Ref<Entity> attacker) override;

protected:
    void OnDeactivated() override;
    void OnKilled(Ref<Entity> attacker) override;
    void OnHurt(Ref<Entity> attacker, bool shouldCancelAction) override;
    void OnStatusEffectAdded(StatusEffect& effect) override;
    void OnFirstFrame() override;
    void OnVisible(VisibilityEventRelay& sender) override;
    void OnInvisible(VisibilityEventRelay& sender) override;
    void Tick() override;
    void OnCollidedWithEntity(Entity& entity, Vec3 contactPoint) override;
    void OnGameCompletedOrGameOver() override;

    virtual void InitializeStateMachine();
    virtual void UpdateAnimator();
    virtual void OnStateChanged() {}

private:
    bool IsFalling() const;
    void ShowOpening();
    void SetAnimatorEnabled(bool enabled);
    void UseDebugKeys();
    Routine ThrowPinsLinear();
    Routine SlowDownTime();

    void OnThrowPinsRadial_ReadyToThrow();
    void OnPlasmaSlashBeam_ReadyToSpawn();
    void OnAirDropSmashLanded();
    void OnEntityModelSet(EntityModel& model);

    std::unique_ptr<AIStateMachine<Enemy_Grax_BossMode>> stateMachine_;
    Ref<EntityModel_Grax> entityModel_;
    std::optional<AIStateType> selectedAttackStateType_;
    Ref<AnyAIState> openingState_;  ///< The attack whose opening `openingTimeLeft_` belongs to.
    float openingTimeLeft_ = 0;
    RoutineHandle throwPinsLinearRoutine_;
    bool isSlowingDownTime_ = false;
};

}  // namespace kova
