#pragma once

#include "game/enemies/mercenary/EnemyCodeMercenary.h"
#include "game/framework/helpers/Ranges.h"

namespace kova {

class AnimatorController_CodeMercenary_Leader;
class CodeMercenaryModel_Leader;
class CrossbowWeapon;
class WeaponMelee_CodeMercenaryLeader;

/// The mercenaries' leader. He waits facing the hero, then closes in for a hammer combo (or sidesteps first), rushes
/// in, or falls back to the middle of his arena and looses fans of crossbow bolts. A full combo or volley leaves him
/// spent for a moment. Once, at half health, he runs to his power point, holds the camera while he grows stronger,
/// and from then on a rush may turn into a charged slam and his fans carry charged bolts. He sidesteps shots that come
/// at him within sight.
class EnemyCodeMercenary_Leader : public EnemyCodeMercenary {
public:
    static void Describe(TypeBuilder<EnemyCodeMercenary_Leader>& type);

    /// He gathers speed slowly, and runs fast once he has it.
    EnemyCodeMercenary_Leader() {
        runAccel = 10;
        runSpeed = 40;
    }

    Ref<WeaponMelee_CodeMercenaryLeader> weapon;
    Ref<CrossbowWeapon> projectileWeapon;
    FloatRange attackIntervalRange{2, 4};  ///< Drawn each time he stands by.
    float attackRange = 3;                 ///< Planar.
    float startShootDelay = 2;
    float firingDuration = 2;  ///< One volley.
    float chargeAttackStandbyDuration = 2;
    float evadeCooldownDuration = 1;
    float projectileDetectionRange = 5;
    float targetDetectionRange = 50;  ///< Planar; beyond it he does not attack.
    float maxEvadeAmount = 3;         ///< Sidesteps in a row before he must strike.
    float centerRange = 3;            ///< Farther than this from the middle he sidesteps towards it, else away.
    ReactionList<> PowerUpActivationEvent;
    ReactionList<bool> BarrierActivationEvent;  ///< With the tiredness flag.
    float powerUpLimitTrigger = 0.5f;           ///< Share of health at which he powers up.
    float powerUpDuration = 5;
    float powerUpDelay = 2;  ///< Standing on the power point.
    float bossLevel = 1;
    float cameraDistanceWhenLockedOnTarget = -20;
    float cameraTransitionDuration = 2;
    std::vector<Ref<SceneObject>> hidingPoints;
    Ref<SceneObject> powerUpPosition;  ///< Also the middle of the arena.
    bool addCameraLockOnTargetOnStart = true;

    Ref<SceneObject> rangeWeapon;  ///< The model's crossbow and hammer.
    Ref<SceneObject> meleeWeapon;
    Ref<Projectile> detectedProjectile;
    bool onRushAttack = false;
    float evadeAmount = 0;
    Ref<CodeMercenaryModel_Leader> entityModel;
    float initialBossLevel = 1;
    float initialCameraDistance = 0;
    Vec3 eventTargetPosition;

    /// From his first frame.
    Ref<AIStateMachine<EnemyCodeMercenary_Leader>> stateMachine() const { return stateMachine_.get(); }
    Ref<AnimatorController_CodeMercenary_Leader> leaderAnimator() const;

    float GetAttackRange() const override { return attackRange; }
    void StartMovingTo(Vec3 targetPosition);

    /// With `getDirection`, towards the middle of the arena when far from it and away when near; else backwards.
    void StartEvade(bool getDirection, bool rightDirection = false) override;
    bool EvadeRangedAttack(const Projectile& projectile) const override;
    bool IsIncomingProjectileInRange(const SceneObject& projectile) const;

    virtual void BeginStandby();
    void TriggerTiredness(bool active) override;
    void ToggleRushAttackMode(bool active);
    void StartShoot();
    void EndShoot();
    bool IsShooting() const;

    bool ShouldPowerUp() const;
    bool IsPowerUp() const { return bossLevel > initialBossLevel; }
    bool IsBossLevelUpgraded() const { return bossLevel > 1; }
    void ActivatePowerUp();
    void CancelPowerUp();
    void ActivatePowerUpAura(bool active);

    void LockCamera(bool shouldLock);
    void ChangeCameraDistance(bool change);
    void ChangeCameraTarget(bool change);

    void OnEnterPit() override;

protected:
    void OnFirstFrame() override;
    void Tick() override;
    void OnKilled(Ref<Entity> attacker) override;
    void OnStatusEffectAdded(StatusEffect& effect) override;
    void OnTargetDetected() override;
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;

    void InitializeStateMachine() override;
    void UpdateAnimator() override;
    void OnEntityModelSet(EntityModel& model) override;
    void StandBy() override { BeginStandby(); }

private:
    void InitializeBossLevel();
    void FollowScriptedMove();
    void UpdateEvadeCooldown();
    void TryEvade(Ref<Projectile> projectile);  ///< By value: it clears the field it is often given.

    std::unique_ptr<AIStateMachine<EnemyCodeMercenary_Leader>> stateMachine_;
};

}  // namespace kova
