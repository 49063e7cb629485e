/*
 * Drives a rifle through hold, aim and release, and lets its shot explode on contact. Holding
 * charges it, and while it charges each held frame refreshes the aim line, the enemy detector and
 * the camera. Release starts the `Shoot` routine, then `Cancel` takes the aiming down again.
 * `isShooting` shuts out holds and releases during the pause after an uncharged shot.
 */
#include "game/gadgets/weapons/SniperWeapon.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/lifecycle/DetachTrail.h"
#include "game/gadgets/Blast.h"
#include "game/gadgets/gadgets/aiming/AimLine.h"
#include "game/gadgets/gadgets/aiming/AimStance.h"
#include "game/level/hazards/Breakables.h"

namespace kova {

namespace {
constexpr float kBreakingForce = 50;
}

KOVA_TYPE(SniperWeapon, ChargedShotWeapon) {
    KOVA_FIELDS(attackInterval, playerFaceRotationSpeedWhileAiming, cameraLookForwardDistanceCoefficient,
                cameraLookAheadSpeed, firingPoint, aimLine, verticalEnemyDetector, aimNearestTargetInstantly);
}

void SniperWeapon::Initialize(Ref<SceneObject> ownerEntityObject) {
    ChargedShotWeapon::Initialize(ownerEntityObject);
    // `StartCharging` and `Cancel` dereference this controller, so the weapon needs a playable
    // owner before either runs.
    if (const auto player = ownerEntity.As<PlayerEntity>())
        playerCharacterController_ = player->playerCharacterController();
}

void SniperWeapon::OnDeactivated() {
    ChargedShotWeapon::OnDeactivated();
    // Otherwise a pause cut off by deactivation could leave the flag up, and holds and releases
    // would be ignored from then on.
    isShooting = false;
}

void SniperWeapon::OnActionButtonPressed() {
    if (isShooting) return;
    ChargedShotWeapon::OnActionButtonPressed();
    // The base call above may begin the charge, so the first charging frame already passes here.
    if (!isCharging()) return;

    // The line goes before the camera, which is placed by the distance it has just measured.
    UpdateAimLine();
    verticalEnemyDetector->UpdateDetectionLine();
    PushCamera();
}

void SniperWeapon::StartCharging() {
    ChargedShotWeapon::StartCharging();
    AimStance::Hold(*playerCharacterController_, playerFaceRotationSpeedWhileAiming);

    aimLine->shouldDetectDistance = true;
    UpdateAimLine();
    PushCamera();
    // Turns to the target only as the charge starts; later held frames don't repeat it.
    if (aimNearestTargetInstantly && nearestTarget()) {
        playerCharacterController_->LookAtDirection(nearestTarget()->position() -
                                                    playerCharacterController_->position());
    }
}

void SniperWeapon::UpdateAimLine() {
    aimLine->object().SetActive(true);
    aimLine->UpdateAimLine();
}

void SniperWeapon::PushCamera() {
    AimStance::LookAhead(aimLine->detectedDistance() / cameraLookForwardDistanceCoefficient, cameraLookAheadSpeed);
}

void SniperWeapon::OnActionButtonUp() {
    if (isShooting) return;
    // The nearest target is fixed at release, and the routine is started while the charge can
    // still be read.
    Start(Shoot(nearestTarget()));
    Cancel();
}

Routine SniperWeapon::Shoot(Ref<SceneObject> target) {
    isShooting = true;
    // A charged shot ignores the nearest target and takes the one the detector found along the aim
    // line.
    Fire(LineOfFireTo(isChargeCompleted() ? verticalEnemyDetector->target() : target, firingPoint->position()));
    // A charged shot has no pause: the flag falls again in the same step.
    if (!isChargeCompleted()) co_await Seconds(attackInterval);
    isShooting = false;
}

void SniperWeapon::Cancel() {
    ChargedShotWeapon::Cancel();
    aimLine->shouldDetectDistance = false;
    aimLine->object().SetActive(false);
    AimStance::Release(*playerCharacterController_);
    AimStance::StopLookingAhead();
}

KOVA_TYPE(SniperLaser, Projectile) {
    KOVA_FIELDS(explosionEffectTemplate, explodableLayers, explosionDelay, explosionEffectOffset, detachParticles);
}

void SniperLaser::OnZoneEnter(Collider& other) {
    // Tested before the base call, so the explosion below doesn't depend on what the base does
    // with the hit.
    if (!isInFlight()) return;
    Projectile::OnZoneEnter(other);

    const bool isBreakable = other.object().tag() == ProjectConstants::Tags::BREAKABLE;
    if (const auto cracked = other.Get<CrackedObject>(); cracked && isBreakable) cracked->Explode(kBreakingForce);
    // A breakable explodes the shot whatever its layer, even without a `CrackedObject` to break.
    if (!isBreakable && !explodableLayers.Contains(other.object().layer())) return;

    // Particles, position and owner are all used before the recycle, after which the object may
    // serve another shot.
    if (detachParticles) detachParticles->Detach();
    CreditExplosion(SpawnEffect(explosionEffectTemplate, position() + explosionEffectOffset), ownerEntity);
    Pool::Recycle(object());
}

}  // namespace kova
