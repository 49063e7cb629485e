/*
 * Fires a projectile from a pool when the button goes down, provided that the interval has passed,
 * the energy is there and the owner can act. FireProjectile itself checks none of this; it pays,
 * aims, spawns and returns the shot for subclasses to adjust. The projectiles report their own
 * use, once each, and pass their owner or their charge on to what they set off or hit.
 */
#include "game/gadgets/gadgets/ProjectileGadget.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "game/data/Ids.h"
#include "game/data/LevelStats.h"
#include "game/data/save/SaveRecords.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"
#include "game/entities/PlayerEntity.h"
#include "game/gadgets/Blast.h"
#include "game/gadgets/Feats.h"
#include "game/gadgets/WeaponEffects.h"
#include "game/level/switching/ElectricPowerSource.h"

namespace kova {

KOVA_TYPE(ProjectileGadget, PlayerGadget) {
    KOVA_FIELDS(firingPositionOffset, fireEffectTemplate, firingEffectOffset, firingInterval, autoAimNearestTarget,
                canShootWhenGroundedOnly, statsList);
}

void ProjectileGadget::OnActionButtonDown() {
    // With an interval of 0.5 and a shot at 10, a press at 10.25 is dropped and one at 10.5 goes
    // through.
    if (Time::now() < lastFiringTime_ + firingInterval) return;
    if (!CheckEnergy(LevelStatsUtility::GetCurrentStats(statsList, level).energyCost)) return;
    if (CanAct(canShootWhenGroundedOnly)) FireProjectile();
}

Ref<Projectile> ProjectileGadget::FireProjectile() {
    const ProjectileGadgetLevelStats& stats = LevelStatsUtility::GetCurrentStats(statsList, level);
    // Set only by a real shot, so a refused press doesn't start the interval again.
    lastFiringTime_ = Time::now();
    SpendEnergy(stats.energyCost);

    const Ref<SceneObject> target = autoAimNearestTarget ? weaponTarget() : nullptr;
    const Quat aim = target ? LookRotation(target->position() - position()) : rotation();
    const Vec3 start = position() + aim * firingPositionOffset;

    const Ref<Projectile> shot = Pool::Spawn(stats.projectileTemplate, start);
    // The heading is worked out again from the offset start. With the target at 0, 0, 10 and the
    // start at 1, 0, 0 it is -1, 0, 10, which meets the target, where the gadget's own aim would
    // pass beside it.
    shot->HeadAlong(target ? target->position() - start : forward());
    // The owner is known only after the spawn returns, which is why GadgetProjectile waits for a
    // tick or a hit to report.
    shot->ownerEntity = ownerEntity;
    SpawnEffect(fireEffectTemplate, OffsetFrom(shot->object(), firingEffectOffset), kIdentity);
    return shot;
}

KOVA_PLAIN_TYPE(GadgetProjectile, Projectile);

void GadgetProjectile::Tick() {
    ReportOnce();
    Projectile::Tick();
}

// At point-blank range it hits before its first tick.
void GadgetProjectile::OnZoneEnter(Collider& other) {
    ReportOnce();
    Projectile::OnZoneEnter(other);
}

// A level's machines throw the same balls without anyone's hand on a gadget, and those count for nobody.
void GadgetProjectile::ReportOnce() {
    if (!std::exchange(isReported_, true) && ownerEntity) ReportUse();
}

KOVA_PLAIN_TYPE(FireBomb, GadgetProjectile);

void FireBomb::ReportUse() {
    CountInStatistics(&GameStatistics::usageCount_FireBomb);
    ReportGadgetUse(GadgetId::FireBomb);
}

Ref<SceneObject> FireBomb::ShowDestructionEffect() {
    const Ref<SceneObject> effect = GadgetProjectile::ShowDestructionEffect();
    // The effect is an object separate from the bomb, so the owner has to be handed on to it.
    CreditExplosion(effect, ownerEntity);
    return effect;
}

KOVA_TYPE(LightningBall, GadgetProjectile) { KOVA_FIELDS(electricPower); }

void LightningBall::ReportUse() {
    CountInStatistics(&GameStatistics::usageCount_LightningBall);
    ReportGadgetUse(GadgetId::LightningBall);
}

void LightningBall::OnZoneEnter(Collider& other) {
    // Must be asked before the base call, which may end the flight on this very hit. A ball that
    // is already spent charges nothing.
    if (!isInFlight()) return;
    GadgetProjectile::OnZoneEnter(other);
    if (const auto source = other.Get<ElectricPowerSource>()) source->Charge(electricPower);
}

}  // namespace kova
