#pragma once

#include "game/data/LevelStats.h"
#include "game/gadgets/gadgets/PlayerGadget.h"

namespace kova {

class AimLine;
class IChargeProjectileGadgetAnimator;
class Projectile;

struct ProjectileGadgetLevelStats : LevelStats {
    static void Describe(TypeBuilder<ProjectileGadgetLevelStats>& type);

    Ref<Projectile> projectileTemplate;
    float energyCost = 5;
};

using ChargeProjectileGadgetLevelStats = ProjectileGadgetLevelStats;

/// A gadget that shoots on release. A tap shoots at once; holding stops the character to aim along a line.
class ChargeProjectileGadget : public PlayerGadget {
public:
    static void Describe(TypeBuilder<ChargeProjectileGadget>& type);

    float firingInterval = 0.1f;
    Ref<SceneObject> firingPoint;
    bool aimNearestTargetInstantly = true;
    bool fireAtNearestTargetWhenNotAiming = false;
    Ref<AimLine> aimLine;
    bool activateAimLineInstantly = true;
    float buttonHoldDownDurationToStartAiming = 0.2f;  ///< Real time.
    float playerFaceRotationSpeedWhileAiming = 1;
    float cameraLookForwardDistance = 3;
    float cameraLookAheadSpeed = 10;
    Ref<SceneObject> chargeEffect;
    Ref<SceneObject> fireEffectTemplate;
    Vec3 firingEffectOffset;
    bool activateChargeEffectInstantly = true;
    bool fireWhenGroundedOnly = true;
    std::vector<ChargeProjectileGadgetLevelStats> statsList;

    bool canShoot() const { return canShoot_; }  ///< A press was accepted, and a release will shoot.
    bool isRunning() const override { return canShoot_; }

    void Initialize(Ref<SceneObject> player) override;
    void OnActionButtonDown() override;
    void OnActionButtonPressed() override;
    void OnActionButtonUp() override;
    void Cancel() override;

    virtual Ref<Projectile> FireProjectile();

protected:
    const ChargeProjectileGadgetLevelStats& stats() const;

    /// Sends the level's shot off from `point`, unowned and unpaid. A snap shot is aimed as seen from `aimOrigin`.
    Ref<Projectile> Launch(const SceneObject& point, Vec3 aimOrigin, Quat fireEffectRotation = kIdentity);
    void FinishThrow();  ///< Plays the release, and ends the aim.

private:
    Ref<IChargeProjectileGadgetAnimator> playerAnimatorController_;
    bool canShoot_ = false;
    bool startAiming_ = false;
    double buttonDownTime_ = 0;
    double lastFiringTime_ = 0;
};

}  // namespace kova
