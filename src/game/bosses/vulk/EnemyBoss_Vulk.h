#pragma once

#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "game/enemies/core/AIStateMachine.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/framework/helpers/Ranges.h"

namespace kova {

class AnimationController_Vulk;
class Barrier;
class CapsuleMover;
class DamageTrigger;
class ExplosionObject;
class HitBox;
class Projectile;

/// The brute. Once his fight runs he goes for his target (the selected hero when he has none), hides in a bubble that
/// nothing gets through, and either slams the ground, each slam a blast round him and a wave ahead, or winds up and
/// dashes into a smash. At 30 % health he turns berserk: twice the strength, twice the speed, and no more bubble.
/// Scripts enable the component to start the fight; he acts only while it is enabled.
class EnemyBoss_Vulk : public GenericEnemy {
public:
    static void Describe(TypeBuilder<EnemyBoss_Vulk>& type);

    Ref<AnimationController_Vulk> animationController;
    Ref<CapsuleMover> mover;  ///< When set, every step goes through it.

    IntRange slameCountRange_Normal;  ///< Slams in one attack: min inclusive, max exclusive.
    IntRange slameCountRange_Berserk;
    float slameInterval_Normal = 0.5f;
    float slameInterval_Berserk = 0.5f;
    Ref<Projectile> slamWaveTemplate_Normal;
    Ref<Projectile> slamWaveTemplate_Berserk;
    Vec3 slamWaveOffset;  ///< In his own frame.
    Ref<ExplosionObject> slamAttackEffectTemplate_Normal;
    Ref<ExplosionObject> slamAttackEffectTemplate_Berserk;
    Vec3 slamAttackEffectOffset;  ///< Along the world's axes.

    float dashPrepareDuration_Normal = 3;
    float dashPrepareDuration_Berserk = 2;
    float dashDuration_Normal = 0.5f;
    float dashDuration_Berserk = 0.25f;
    Ref<SceneObject> dashEffect_Normal;
    Ref<SceneObject> dashEffect_Berserk;
    Ref<SceneObject> dashChargeEffect;
    Ref<HitBox> dashSmashHitBox_Normal;
    Ref<HitBox> dashSmashHitBox_Berserk;
    float dashSmashHitboxActivationWindow = 0.2f;
    Ref<SceneObject> dashSmashUnleashEffectTemplate_Normal;
    Ref<SceneObject> dashSmashUnleashEffectTemplate_Berserk;
    Ref<DamageTrigger> dashDamageTrigger_Normal;  ///< Keep it under the dash effect: he never switches it.
    Ref<DamageTrigger> dashDamageTrigger_Berserk;
    Vec3 dashSmashUnleashEffectOffset;  ///< In his own frame.

    bool hasBarrier = true;
    Ref<Barrier> barrier;  ///< Raised while its object is active.
    float barrierRegenerateDuration = 10;
    float receivedDamagePercentToActivateBarrier = 0.1f;  ///< Of `hpMax`, lost since it was last raised.

    float hpPercentLeftToTurnBerserk = 0.3f;
    float berserkAttackMultiplier = 2;
    float berserkSpeedMultiplier = 2;
    Ref<SceneObject> berserkEffect;
    std::vector<Asset<Material>> materials_NormalForm;
    std::vector<Asset<Material>> materials_BerserkForm;

    float walkAccel = 10;  ///< Times a 60th of a second, at any frame rate: 180 walks him at 3 units a second.
    float maxSpeed = 50;
    float dashAccel = 10;
    float speedDampingMultiplier = 0.8f;  ///< Per frame while he neither walks nor dashes.
    float paralyzedSpeedMultiplier = 0.3f;
    float minSpeedToSlowDownForFastCollision = 10;
    float minCollisionImpulseToSlowDown = 100;
    float speedMultiplierAfterFastCollision = 0.3f;
    float slamAttackRange = 7;  ///< Nearer than this he always slams.
    float dashAttackRange = 10;
    float slamAttackProbability = 0.5f;
    float dashAttackProbability = 0.5f;
    Asset<AudioClip> defeatedSound;
    bool addCameraLockOnTargetOnStart = true;
    bool shouldCancelActionOnHurt = false;
    float idleDurationWhenGameRecontinued = 1;

    bool isMoving = false;
    bool isBerserk = false;
    bool isDashing = false;
    bool dashHitTarget = false;
    Ref<Entity> dashLockOnTarget;
    float receivedDamageWhenBarrierDestroyed = 0;  ///< Health lost since the bubble was last raised.
    double lastBarrierBreakTime = -std::numeric_limits<double>::infinity();
    double gameReContinuedTime = 0;

    /// From his first frame.
    Ref<AIStateMachine<EnemyBoss_Vulk>> stateMachine() const { return stateMachine_.get(); }

    float GetAttackRange() const { return std::max(slamAttackRange, dashAttackRange); }
    bool IsCurrentTargetWithinAttackRange() const;
    float SquaredDistanceToTarget() const;  ///< On the ground plane.
    bool ShouldActivateBarrier() const;
    bool ShouldTurnBerserk() const;
    bool IsBarrierActivated() const;
    /// On the ground and, when hurt cancels his actions, not hurt.
    bool IsReady() const;

    void Idle();
    void SlamAttack();
    void DashAttack();
    void PrepareDashAttack();
    void StartDashAttack();
    void DashAttackSmash();
    void CancelDashAttack();
    void ActivateBarrier();
    void TurnIntoBerserkForm();
    void RevertToNormalForm();
    void ToggleBerserkAppearance();
    void Punch();
    void Defend();
    void DefendBreakOut();
    Routine ActivateHitbox(Ref<HitBox> hitbox, float duration);

    int CurrentSlamCount() const;
    float CurrentSlamInterval() const { return isBerserk ? slameInterval_Berserk : slameInterval_Normal; }

    void ApplyDamage(const Damage& damage) override;
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force) override;

protected:
    void OnKilled(Ref<Entity> attacker) override;
    void OnStatusEffectAdded(StatusEffect& effect) override;
    void OnStatusEffectRemoved(StatusEffect& effect) override;
    void OnFirstFrame() override;
    void OnTornDown() override;
    void Tick() override;
    void UpdateMovement() override;
    void OnContact(const Contact& collision) override;

    virtual void OnStateChanged() {}

private:
    bool IgnoresHits() const;
    void SteerDash();
    Routine DashRoutine(Ref<SceneObject> target);

    void OnReadyToActivateBarrier();
    void OnReadyToTurnBerserk();
    void OnSlamHitGround();
    void OnDashAttackSmashHit();
    void OnBarrierBreak(Entity& entity, Ref<Entity> attacker);
    void OnHitBoxHitTarget(HitBox& hitbox, Entity& entity);
    void OnDashHitTarget(Entity& entity);
    void OnGameReContinuedAndStarted();

    std::unique_ptr<AIStateMachine<EnemyBoss_Vulk>> stateMachine_;
};

}  // namespace kova
