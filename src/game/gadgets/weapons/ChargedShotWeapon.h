#pragma once

#include "game/data/LevelStats.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"

namespace kova {

class ParticleSystem;
class PlayerAnimatorController_Shooter;
class Projectile;

struct SlingshotWeaponLevelStats : LevelStats {
    static void Describe(TypeBuilder<SlingshotWeaponLevelStats>& type);

    Ref<Projectile> normalProjectileTemplate;
    Ref<SceneObject> normalProjectileFireEffectTemplate;
    int chargeProjectileCount = 2;  ///< Stones in the slingshot's fan.
    Ref<Projectile> chargeProjectileTemplate;
    Ref<SceneObject> chargeProjectileFireEffectTemplate;
};

/// A weapon that shoots on release, and shoots something stronger when the button was held long enough.
/// Its shots take their side from their templates.
class ChargedShotWeapon : public PlayerWeapon {
public:
    static void Describe(TypeBuilder<ChargedShotWeapon>& type);

    std::vector<SlingshotWeaponLevelStats> statsList;
    float minFiringDistance = 1;  ///< How far out shots start, unless the target is nearer than that.
    float buttonHoldDownDurationToStartCharging = 0.2f;
    float chargeDuration = 0.5f;  ///< Counted from the press.
    Ref<ParticleSystem> chargeEffect;
    Ref<ParticleSystem> secondaryChargeEffect;  ///< Shown once fully charged.
    Ref<SceneObject> chargeCompletedEffectTemplate;

    bool isCharging() const { return isCharging_; }
    bool isChargeCompleted() const { return isChargeCompleted_; }

    void Initialize(Ref<SceneObject> ownerEntityObject) override;
    void OnActionButtonDown() override { buttonDownTime_ = Time::now(); }
    void OnActionButtonPressed() override;
    void Cancel() override;

    void OnFirstFrame() override;

protected:
    struct LineOfFire {
        Vec3 firingPosition;
        Vec3 aimPoint;
    };

    virtual void StartCharging();

    /// From `muzzle` to the target, or straight ahead without one.
    LineOfFire LineOfFireTo(Ref<SceneObject> target, Vec3 muzzle) const;
    /// Fires the shots that the charge has earned, fanned out `angleInterval` degrees apart.
    void Fire(LineOfFire line, int count = 1, float angleInterval = 0);

private:
    Ref<PlayerAnimatorController_Shooter> playerAnimatorController_;
    bool isCharging_ = false;
    bool isChargeCompleted_ = false;
    double buttonDownTime_ = 0;
};

}  // namespace kova
