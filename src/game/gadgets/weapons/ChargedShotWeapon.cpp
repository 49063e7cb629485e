#include "game/gadgets/weapons/ChargedShotWeapon.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"
#include "game/entities/animators/ShooterAnimators.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/gadgets/WeaponEffects.h"
#include "game/gadgets/projectiles/Projectile.h"

namespace kova {

KOVA_TYPE(SlingshotWeaponLevelStats) {
    KOVA_FIELDS(normalProjectileTemplate, normalProjectileFireEffectTemplate, chargeProjectileCount,
                chargeProjectileTemplate, chargeProjectileFireEffectTemplate);
}

KOVA_TYPE(ChargedShotWeapon, PlayerWeapon) {
    KOVA_FIELDS(statsList, minFiringDistance, buttonHoldDownDurationToStartCharging, chargeDuration, chargeEffect,
                secondaryChargeEffect, chargeCompletedEffectTemplate);
}

void ChargedShotWeapon::Initialize(Ref<SceneObject> ownerEntityObject) {
    PlayerWeapon::Initialize(ownerEntityObject);
    playerAnimatorController_ = ownerAnimator().As<PlayerAnimatorController_Shooter>();
}

void ChargedShotWeapon::OnFirstFrame() {
    SetSounding(chargeEffect, false);
    SetSounding(secondaryChargeEffect, false);
}

void ChargedShotWeapon::OnActionButtonPressed() {
    const double held = Time::now() - buttonDownTime_;
    if (!isCharging_ && held > buttonHoldDownDurationToStartCharging) StartCharging();
    if (!isCharging_ || isChargeCompleted_ || held <= chargeDuration) return;

    isChargeCompleted_ = true;
    SpawnEffect(chargeCompletedEffectTemplate, position(), kIdentity);
    SetPlayingWithSound(secondaryChargeEffect, true);
    SetSounding(chargeEffect, false);
}

void ChargedShotWeapon::StartCharging() {
    isCharging_ = true;
    isChargeCompleted_ = false;
    SetPlayingWithSound(chargeEffect, true);
}

void ChargedShotWeapon::Cancel() {
    isCharging_ = false;
    isChargeCompleted_ = false;
    SetPlayingWithSound(chargeEffect, false);
    SetPlayingWithSound(secondaryChargeEffect, false);
}

ChargedShotWeapon::LineOfFire ChargedShotWeapon::LineOfFireTo(Ref<SceneObject> target, Vec3 muzzle) const {
    if (!target) {
        const Vec3 start = muzzle + forward() * minFiringDistance;
        return {start, start + forward()};
    }

    // At point-blank range the usual start lies beyond the target, and the shot would fly back at the shooter.
    const Vec3 aimPoint = target->position();
    const bool isPointBlank = std::min(Distance(position(), aimPoint), Distance(muzzle, aimPoint)) <= minFiringDistance;
    return {isPointBlank ? muzzle : muzzle + Normalized(aimPoint - position()) * minFiringDistance, aimPoint};
}

void ChargedShotWeapon::Fire(LineOfFire line, int count, float angleInterval) {
    const SlingshotWeaponLevelStats& stats = LevelStatsUtility::GetCurrentStats(statsList, level);
    const Vec3 aim =
        Approximately(line.aimPoint, line.firingPosition) ? forward() : line.aimPoint - line.firingPosition;

    for (int i = 0; i < count; ++i) {
        const Ref<Projectile> shot = Pool::Spawn(
            isChargeCompleted_ ? stats.chargeProjectileTemplate : stats.normalProjectileTemplate, line.firingPosition);
        shot->ownerEntity = ownerEntity;
        shot->HeadAlong(AngleAxis((i - (count - 1) / 2.f) * angleInterval, kUp) * aim);
    }
    SpawnEffect(
        isChargeCompleted_ ? stats.chargeProjectileFireEffectTemplate : stats.normalProjectileFireEffectTemplate,
        line.firingPosition, kIdentity);

    if (!playerAnimatorController_) return;
    playerAnimatorController_->SetAimTargetForShooting(line.aimPoint, line.firingPosition);
    playerAnimatorController_->Shoot();
}

}  // namespace kova
