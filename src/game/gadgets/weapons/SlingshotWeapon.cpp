/*
 * Fires on release, with the charge deciding between one stone and a fan, and counts the enemies
 * that its stones destroy. The level's stats are looked up at the shot, so a change of level
 * counts from the next release.
 */
#include "game/gadgets/weapons/SlingshotWeapon.h"

#include "game/data/LevelStats.h"
#include "game/data/save/SaveRecords.h"
#include "game/entities/Entity.h"
#include "game/gadgets/Feats.h"

namespace kova {

KOVA_TYPE(SlingshotWeapon, ChargedShotWeapon) { KOVA_FIELDS(chargeProjectileAngleInterval); }

void SlingshotWeapon::OnActionButtonUp() {
    // Before `Cancel`, because `Shoot` still has to ask whether the charge was completed.
    Shoot(nearestTarget());
    Cancel();
}

void SlingshotWeapon::Shoot(Ref<SceneObject> target) {
    const int stones =
        isChargeCompleted() ? LevelStatsUtility::GetCurrentStats(statsList, level).chargeProjectileCount : 1;
    Fire(LineOfFireTo(target, position()), stones, chargeProjectileAngleInterval);
}

KOVA_PLAIN_TYPE(SlingshotBullet, Projectile);

void SlingshotBullet::OnHitTarget(Entity& otherEntity) {
    // The base handles the hit first, so that the check below sees its outcome.
    Projectile::OnHitTarget(otherEntity);
    if (otherEntity.isDestroyed())
        ReportFeat(&GameStatistics::destroyedEnemyCount_Slingshot, "DestroyEnemyWithSlingshot");
}

}  // namespace kova
