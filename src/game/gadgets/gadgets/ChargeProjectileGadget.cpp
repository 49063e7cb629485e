/*
 * Turns a press, hold and release of the action button into one shot. A press that passes the
 * interval, energy and stance checks sets canShoot_, which the later handlers and Cancel test
 * first, so a refused press makes the rest of the gesture do nothing. Holding long enough turns a
 * snap shot into a steady aim, and release launches and then ends the aim. Launch leaves out
 * payment and ownership, so a derived gadget can reuse it on its own terms.
 */
#include "game/gadgets/gadgets/ChargeProjectileGadget.h"

#include "engine/scene/Pool.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/animators/PlayerAnimatorController.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/gadgets/WeaponEffects.h"
#include "game/gadgets/gadgets/aiming/AimLine.h"
#include "game/gadgets/gadgets/aiming/AimStance.h"
#include "game/gadgets/projectiles/Projectile.h"

namespace kova {

KOVA_TYPE(ProjectileGadgetLevelStats) { KOVA_FIELDS(projectileTemplate, energyCost); }

KOVA_TYPE(ChargeProjectileGadget, PlayerGadget) {
    KOVA_FIELDS(firingInterval, firingPoint, aimNearestTargetInstantly, fireAtNearestTargetWhenNotAiming, aimLine,
                activateAimLineInstantly, buttonHoldDownDurationToStartAiming, playerFaceRotationSpeedWhileAiming,
                cameraLookForwardDistance, cameraLookAheadSpeed, chargeEffect, fireEffectTemplate, firingEffectOffset,
                activateChargeEffectInstantly, fireWhenGroundedOnly, statsList);
}

void ChargeProjectileGadget::Initialize(Ref<SceneObject> player) {
    PlayerGadget::Initialize(player);
    playerAnimatorController_ = ownerAnimator().As<IChargeProjectileGadgetAnimator>();
}

const ChargeProjectileGadgetLevelStats& ChargeProjectileGadget::stats() const {
    return LevelStatsUtility::GetCurrentStats(statsList, level);
}

void ChargeProjectileGadget::OnActionButtonDown() {
    // With an interval of 0.1, a shot at 5.0 blocks presses until 5.1.
    if (canShoot_ || Time::now() < lastFiringTime_ + firingInterval) return;
    // Energy is only checked here; FireProjectile spends it, so a cancelled aim costs nothing.
    if (!CheckEnergy(stats().energyCost) || !CanAct(fireWhenGroundedOnly)) return;

    canShoot_ = true;
    startAiming_ = false;
    buttonDownTime_ = Time::realNow();
    playerAnimatorController_->ChargeProjectileAttack_Begin();

    if (aimNearestTargetInstantly) FaceWeaponTarget();
    if (activateChargeEffectInstantly) SetShown(chargeEffect, true);
    if (activateAimLineInstantly) {
        aimLine->object().SetActive(true);
        aimLine->UpdateAimLine();
    }
}

void ChargeProjectileGadget::OnActionButtonPressed() {
    if (!canShoot_) return;
    if (!CanAct(fireWhenGroundedOnly)) return Cancel();

    // With a threshold of 0.2, a press at 10.0 starts the aim on the first held frame after 10.2.
    // The flag makes this block run once a press.
    if (!startAiming_ && Time::realNow() - buttonDownTime_ > buttonHoldDownDurationToStartAiming) {
        startAiming_ = true;
        FaceWeaponTarget();
        SetShown(chargeEffect, true);
        aimLine->object().SetActive(true);
    }
    if (startAiming_) {
        AimStance::Hold(*playerCharacterController, playerFaceRotationSpeedWhileAiming);
        AimStance::LookAhead(cameraLookForwardDistance, cameraLookAheadSpeed);
    }
    // Also runs before the aim starts, because the line may be showing since the press.
    aimLine->UpdateAimLine();
}

void ChargeProjectileGadget::OnActionButtonUp() {
    if (!canShoot_) return;
    // Must come before FinishThrow, whose Cancel clears startAiming_, which Launch reads to tell a
    // snap shot from an aimed one.
    FireProjectile();
    FinishThrow();
}

void ChargeProjectileGadget::FinishThrow() {
    playerAnimatorController_->ChargeProjectileAttack_Unleash();
    Cancel();
}

void ChargeProjectileGadget::Cancel() {
    // The exchange lets a repeated Cancel return before it touches the animator or the stance.
    if (!std::exchange(canShoot_, false)) return;
    startAiming_ = false;
    SetShown(chargeEffect, false);
    aimLine->object().SetActive(false);
    playerAnimatorController_->ChargeProjectileAttack_Cancel();
    AimStance::Release(*playerCharacterController);
    AimStance::StopLookingAhead();
}

Ref<Projectile> ChargeProjectileGadget::FireProjectile() {
    SpendEnergy(stats().energyCost);
    const Ref<Projectile> shot = Launch(*firingPoint, ownerEntity->position());
    shot->ownerEntity = ownerEntity;
    return shot;
}

Ref<Projectile> ChargeProjectileGadget::Launch(const SceneObject& point, Vec3 aimOrigin, Quat fireEffectRotation) {
    // Stamped here rather than in FireProjectile, so overrides that call Launch keep to the firing
    // interval too.
    lastFiringTime_ = Time::now();
    const Ref<SceneObject> target = fireAtNearestTargetWhenNotAiming && !startAiming_ ? weaponTarget() : nullptr;

    const Ref<Projectile> shot = Pool::Spawn(stats().projectileTemplate, point.position());
    // The direction runs from aimOrigin, not from the muzzle: a target at (3, 0, 4) seen from (1,
    // 0, 1) gives (2, 0, 3). Without a target the shot follows the gadget's forward.
    shot->HeadAlong(target ? target->position() - aimOrigin : forward());
    SpawnEffect(fireEffectTemplate, OffsetFrom(point, firingEffectOffset), fireEffectRotation);
    return shot;
}

}  // namespace kova
