/*
 * Holds small components that are attached around enemies to change how they fight, return or
 * follow. The fire controller and the helper read their enemy's state each frame, while the
 * revival point waits for death events and runs one routine per death.
 */
#include "game/enemies/core/EnemyHelpers.h"

#include "engine/core/Random.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/entities/Effects.h"
#include "game/entities/PlayerEntity.h"
#include "game/gadgets/weapons/RangedWeapon.h"

namespace kova {

KOVA_TYPE(EnemyRangedWeaponAutoFireController, Component) {
    KOVA_FIELDS(enemy, weapon, firingRange, firingInterval, firingDurationMin, firingDurationMax,
                firingCooldownDuration);
}

void EnemyRangedWeaponAutoFireController::Tick() {
    if (!enemy->currentTarget) {
        // Losing the target discards the burst. A running cooldown stands still meanwhile, as it
        // is counted only below.
        elapsedFiringDuration_ = 0;
        return;
    }

    cooldownCountdown_ -= Time::delta();
    // With a maximum of 2 and a cooldown of 1, the weapon fires for just over 2 s and rests for 1
    // s.
    if (elapsedFiringDuration_ > firingDurationMax) {
        elapsedFiringDuration_ = 0;
        cooldownCountdown_ = firingCooldownDuration;
        return;
    }

    const bool isInRange = Distance(enemy->currentTarget->position(), enemy->position()) < firingRange;
    // With a minimum of 1, a target that leaves after 0.4 s is still fired at until 1 s. One that
    // leaves after 1.5 s stops the fire at once, and the burst's count is kept for its return.
    const bool isCommitted = elapsedFiringDuration_ > 0 && elapsedFiringDuration_ < firingDurationMin;
    if (!isCommitted && (cooldownCountdown_ > 0 || !isInRange)) return;

    elapsedFiringDuration_ += Time::delta();
    if (Time::now() > weapon->lastFiringTime() + firingInterval) weapon->Fire();
}

KOVA_TYPE(EntityRevivalPoint, Component) {
    KOVA_FIELDS(entities, revivalPoints, revivalDelay, minRevivalInterval, revivalSpawnEffectTemplate);
}

void EntityRevivalPoint::OnFirstFrame() {
    for (const Ref<Entity>& entity : entities) {
        if (!entity) continue;

        // The object has to outlive the death, since Revive activates the same one again.
        entity->destructionMethod = EntityDestructionMethod::Deactivate;
        entity->DeathEvent.Subscribe(this, &EntityRevivalPoint::OnEntityDeath);
    }
}

void EntityRevivalPoint::OnEntityDeath(Entity& entity, Ref<Entity>) { Start(Revive(entity, revivalDelay)); }

Routine EntityRevivalPoint::Revive(Ref<Entity> entity, float delay) {
    co_await Seconds(delay);
    // Several dead may wait here together. The first to pass stamps the time below, which holds
    // the others back: with an interval of 3, two that die together return 3 s apart.
    co_await Until([this] { return Time::now() - lastRevivalTime_ >= minRevivalInterval; });
    if (!entity) co_return;
    if (revivalPoints.empty()) co_return Log::Error("{} has no revival points.", object().path());

    lastRevivalTime_ = Time::now();
    const Ref<SceneObject> point = Random::Pick(revivalPoints);
    // Placed before activation, so it doesn't show up where it died.
    entity->object().SetPose(point->position(), point->rotation());
    entity->object().SetActive(true);
    entity->ResetStats();
    SpawnEffect(revivalSpawnEffectTemplate, entity->position());
}

KOVA_TYPE(BecomeHelper, Component) { KOVA_FIELDS(reachedDestinationDistance); }

void BecomeHelper::Initialize(Ref<PlayerEntity> ownerEntity) {
    ownerEntity_ = ownerEntity;
    enemy_ = Get<GenericEnemy>();
    // On the player's side, it no longer takes players for targets but does take enemies.
    enemy_->entityTag = EntityTag::Player;
}

void BecomeHelper::LateTick() {
    if (!ownerEntity_) return;

    const bool isBesideOwner = enemy_->IsNearerThan(reachedDestinationDistance, ownerEntity_->position());
    // Near the owner it is its own post and has nowhere to go; farther off the post is the owner.
    enemy_->ChangeStartPosition(isBesideOwner ? object() : ownerEntity_->object());
}

KOVA_TYPE(SetEnemyParentOnEnable, Component) { KOVA_FIELDS(parent); }

}  // namespace kova
