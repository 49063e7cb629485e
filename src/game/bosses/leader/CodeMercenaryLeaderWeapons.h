#pragma once

#include "engine/scene/Routine.h"
#include "game/data/LevelStats.h"
#include "game/enemies/mercenary/Weapon_CodeMercenaryCombo.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"

namespace kova {

class AnimatorController_CodeMercenary_Leader;
class SlashWave;

/// The leader's hammer: combos played by his clips and, from his second level on, a slam charged on the spot that
/// throws a wave along the floor. Each level from the second has its own aim marker and wave.
class WeaponMelee_CodeMercenaryLeader : public Weapon_CodeMercenaryCombo {
public:
    static void Describe(TypeBuilder<WeaponMelee_CodeMercenaryLeader>& type);

    Ref<AnimatorController_CodeMercenary_Leader> animatorController;
    Ref<SceneObject> chargeAttackEffectGroup;                ///< From the model; holds the wave thrower.
    Ref<SceneObject> chargeAttackStandbyEffect;              ///< From the model.
    std::vector<Ref<SceneObject>> chargeAttackAimIndicator;  ///< Entry `level` − 2 shows during the wind-up.
    float chargeAttackEffectDelay = 0.1f;                    ///< Scaled seconds from the release.
    float chargeAttackEffectDuration = 1;
    Ref<SlashWave> slashWave;                                     ///< From the model.
    std::vector<Ref<Projectile>> chargeAttackProjectileTemplate;  ///< Entry `level` − 2 is thrown.

    void Cancel() override;

    void ChargeAttackStandby();
    void UnleashChargeAttack();
    void ActivateHammerSmashEffect();
    void DeactivateChargeAttackEffect();
    void ToggleChargeAttackStandbyEffect(bool active);
    void ToggleChargeAttackEffectGroup(bool active);
    void OnHammerSmashFinished() { Cancel(); }

protected:
    void OnEntityModelSet(EntityModel& model) override;
    Ref<AnimatorController_CodeMercenary_Melee> comboAnimator() const override;

private:
    Ref<SceneObject> CurrentAimIndicator() const;
    Routine ActivatingHammerSmashEffect();

    RoutineHandle chargeAttackEffectActivationRoutine_;
};

/// What the crossbow fires at one level.
struct CrossbowWeaponLevelStats : LevelStats {
    static void Describe(TypeBuilder<CrossbowWeaponLevelStats>& type);

    Ref<Projectile> normalProjectileTemplate;
    int totalProjectileCount = 10;
    std::vector<Ref<Projectile>> chargeProjectileTemplate;
    Ref<SceneObject> chargeProjectileFireEffectTemplate;
    int chargeProjectileCountPerWave = 2;
};

/// Fires fans of arrows. At the first level each shot adds an arrow to the fan, up to the level's count, and starts
/// again; from the second every fan is full, swings from side to side, and may carry charged arrows.
class CrossbowWeapon : public ProjectileWeapon {
public:
    static void Describe(TypeBuilder<CrossbowWeapon>& type);

    std::vector<CrossbowWeaponLevelStats> statsList;
    float projectileAngleInterval = 10;  ///< Degrees between neighbouring arrows.
    float projectileAngleChanges = 5;    ///< The designer's swing of a fan; from the first frame on, the fan's turn.
    int weaponLevel = 1;
    float numberOfShotsAllowed = 1;  ///< Arrows in the next fan.
    float maxShotsAmount = 0;
    bool shouldAdjustAngle = false;
    float initialProjectileAngleChange = 0;
    int highLevelBulletsAllowed = 0;
    int highLevelBulletsShotCount = 0;
    int highLevelBulletProbability = 50;  ///< A charged arrow needs a draw of 0..99 above it.

    using ProjectileWeapon::Fire;
    void Fire(Vec3 direction) override;
    void ResetShotCountAndAngle();
    void MoveProjectileAngleSlightly();
    bool CanShootChargeProjectile() const;
    Ref<Projectile> RegulateBulletsShot(const CrossbowWeaponLevelStats& stats);

protected:
    void OnFirstFrame() override;

private:
    void FireFan(const CrossbowWeaponLevelStats& stats, Vec3 origin, Vec3 direction);
};

/// Marks an arrow of the crossbow.
class CrossbowArrow : public Component {
public:
    static void Describe(TypeBuilder<CrossbowArrow>& type);
};

}  // namespace kova
