/*
 * Fires charge projectiles that go on from one victim to the next. The gadget hands each stick the
 * targets its owner has detected, and the stick takes one from the front of that list at each hit.
 * When the list is empty or its front target is inactive, destroyOnHit is set again and the flight
 * can end.
 */
#include "game/gadgets/gadgets/LollipopGadget.h"

#include "game/data/save/SaveRecords.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/combat/PlayerTargetDetector.h"
#include "game/entities/status/StatusEffect.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/gadgets/Feats.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"

namespace kova {

KOVA_PLAIN_TYPE(LollipopGadget, ChargeProjectileGadget);

Ref<Projectile> LollipopGadget::FireProjectile() {
    const Ref<Projectile> shot = ChargeProjectileGadget::FireProjectile();
    const auto stick = shot.As<LollipopStick>();
    if (!stick || !ownerWeapon() || !ownerWeapon()->targetDetector) return shot;

    std::vector<Ref<SceneObject>> others = ownerWeapon()->targetDetector->detectedTargets();
    // The locked target is expected to be the first victim, so it is left out of the places to go
    // afterwards.
    std::erase(others, weaponTarget());
    stick->SetLockOnTargets(std::move(others));
    return shot;
}

KOVA_TYPE(LollipopStick, Projectile) { KOVA_FIELDS(damageType, maxLockOnTargetCount); }

void LollipopStick::SetLockOnTargets(std::vector<Ref<SceneObject>> targets) {
    lockOnTargets_ = std::move(targets);
    // The clamp keeps resize from adding null targets or taking a negative count: a maximum of 3
    // with 2 targets keeps 2, and -1 keeps none.
    lockOnTargets_.resize(Clamp(maxLockOnTargetCount, 0, int(lockOnTargets_.size())));
}

void LollipopStick::OnCreate() {
    Projectile::OnCreate();
    // AimAtNextTarget overwrites destroyOnHit, so the authored value is kept here and restored on
    // deactivation.
    authoredDestroyOnHit_ = destroyOnHit;
}

void LollipopStick::OnDeactivated() {
    Projectile::OnDeactivated();
    destroyOnHit = authoredDestroyOnHit_;
}

void LollipopStick::OnHitTarget(Entity& otherEntity) {
    if (ShouldStagger(otherEntity)) {
        otherEntity.Hurt(ownerEntity, position(), damageType);
        ApplyStatusAilmentsToTarget(otherEntity);
    }
    // Comes before the base call, so that the base sees destroyOnHit as decided for this hit.
    AimAtNextTarget();
    Projectile::OnHitTarget(otherEntity);
}

void LollipopStick::AimAtNextTarget() {
    const Ref<SceneObject> next = lockOnTargets_.empty() ? nullptr : lockOnTargets_.front();
    destroyOnHit = !next || !next->isActiveInScene();
    if (destroyOnHit) return;

    lockOnTargets_.erase(lockOnTargets_.begin());
    RestartLife();
    HeadAlong(next->position() - position());
}

void LollipopStick::ApplyStatusAilmentsToTarget(Entity& otherEntity) {
    const Ref<StatusEffectController> effects = otherEntity.statusEffectController;
    if (statusAilments.empty() || !effects) return;

    // Asked before the base applies the ailments, or the stun from this very hit would already be
    // there and never count.
    if (!effects->HasEffect<StatusEffect_Stun>()) {
        ReportFeat(&GameStatistics::stunnedEnemyCount_LollipopStick, "StunEnemyWithLollipopStick");
    }
    Projectile::ApplyStatusAilmentsToTarget(otherEntity);
}

}  // namespace kova
