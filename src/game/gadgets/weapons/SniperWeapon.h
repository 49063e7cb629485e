#pragma once

#include "game/gadgets/projectiles/Projectile.h"
#include "game/gadgets/weapons/ChargedShotWeapon.h"

namespace kova {

class AimLine;
class DetachTrail;
class PlayerCharacterController;
class VerticalEnemyDetector;

/// Vyra's rifle. A tap shoots at the nearest target; holding stops her to aim a charged shot down a line.
class SniperWeapon : public ChargedShotWeapon {
public:
    static void Describe(TypeBuilder<SniperWeapon>& type);

    float attackInterval = 0.2f;  ///< The lock after an uncharged shot.
    float playerFaceRotationSpeedWhileAiming = 1;
    float cameraLookForwardDistanceCoefficient = 3;  ///< The camera goes this fraction's inverse down the line.
    float cameraLookAheadSpeed = 10;
    Ref<SceneObject> firingPoint;
    Ref<AimLine> aimLine;
    Ref<VerticalEnemyDetector> verticalEnemyDetector;
    bool aimNearestTargetInstantly = false;
    bool isShooting = false;  ///< Holds and releases are ignored meanwhile. The curve bullet sets it too.

    void Initialize(Ref<SceneObject> ownerEntityObject) override;
    void OnActionButtonPressed() override;
    void OnActionButtonUp() override;
    void Cancel() override;

    void OnDeactivated() override;

protected:
    void StartCharging() override;

private:
    void UpdateAimLine();
    void PushCamera();
    Routine Shoot(Ref<SceneObject> target);

    Ref<PlayerCharacterController> playerCharacterController_;
};

/// The rifle's shot. It explodes on breakables and on chosen layers, even where it does no damage.
class SniperLaser : public Projectile {
public:
    static void Describe(TypeBuilder<SniperLaser>& type);

    Ref<SceneObject> explosionEffectTemplate;
    LayerMask explodableLayers = LayerMask::All();
    float explosionDelay = 1;  ///< Not read: the explosion has a delay of its own.
    Vec3 explosionEffectOffset;
    Ref<DetachTrail> detachParticles;

    void OnZoneEnter(Collider& other) override;
};

}  // namespace kova
