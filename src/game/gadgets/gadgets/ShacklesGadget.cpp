/*
 * Throws two shackles from one button release and lets the pair catch a single target. ThrowPair
 * runs as a timed routine, and isThrowing_ makes the button handlers ignore input until it ends.
 * The two shots share the static targetHit, which ThrowPair clears and the first shackle to hit
 * sets.
 */
#include "game/gadgets/gadgets/ShacklesGadget.h"

#include "game/enemies/core/GenericEnemy.h"
#include "game/enemies/droid/EnemyCodeDroid.h"
#include "game/enemies/soldier/EnemyCodeSoldier.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"

namespace kova {

namespace {

/// Makes it forget whom it was after, and look at a neighbour instead.
void Disorient(GenericEnemy& enemy) {
    if (const auto soldier = Ref(enemy).As<EnemyCodeSoldier>()) {
        soldier->LostCurrentTarget();
        soldier->CancelInspect();
        soldier->shouldStopSeekingForAWhile = true;
    } else if (const auto droid = Ref(enemy).As<EnemyCodeDroid>()) {
        droid->LostCurrentTarget();
        droid->shouldStopSeekingForAWhile = true;
    }

    // Empty entries are skipped. With no neighbour left, the enemy keeps its present facing.
    for (const Ref<GenericEnemy>& neighbour : enemy.nearbyEnemies) {
        if (neighbour) return enemy.SetLookRotation(neighbour->position(), enemy.object(), true);
    }
}

}  // namespace

KOVA_TYPE(ShacklesGadget, ChargeProjectileGadget) {
    KOVA_FIELDS(firstProjectileSpawner, secondProjectileSpawner, firstProjectileDelay, secondProjectileDelay);
}

void ShacklesGadget::OnActionButtonDown() {
    if (isThrowing_) return;
    ChargeProjectileGadget::OnActionButtonDown();
    if (canShoot()) playerCharacterController->canMove = false;
}

void ShacklesGadget::OnActionButtonPressed() {
    if (!isThrowing_) ChargeProjectileGadget::OnActionButtonPressed();
}

void ShacklesGadget::OnActionButtonUp() {
    if (!canShoot() || isThrowing_) return;
    Start(ThrowPair());
    FinishThrow();
}

void ShacklesGadget::Cancel() {
    ChargeProjectileGadget::Cancel();
    if (isThrowing_) playerCharacterController->canMove = false;
}

void ShacklesGadget::OnDeactivated() {
    // Leaving the flag set after an interrupted throw would make later presses be ignored. The
    // owner is freed here only if a throw was under way.
    if (std::exchange(isThrowing_, false)) SetOwnerFree(true);
}

Routine ShacklesGadget::ThrowPair() {
    *targetHit = false;
    playerCharacterController->canRotate = false;
    isThrowing_ = true;

    co_await Seconds(firstProjectileDelay);
    FireProjectile();
    co_await Seconds(secondProjectileDelay);
    FireProjectile();

    SetOwnerFree(true);
    isThrowing_ = false;
}

Ref<Projectile> ShacklesGadget::FireProjectile() {
    // Cycles 0 to 1, 1 to 2, then 2 to 1, so the first shackle of a pair pays and the second is
    // free.
    projectileThrownAmount_ = projectileThrownAmount_ % 2 + 1;
    const bool isFirst = projectileThrownAmount_ == 1;
    if (isFirst) SpendEnergy(stats().energyCost);

    const SceneObject& spawner = isFirst ? *firstProjectileSpawner : *secondProjectileSpawner;
    const Ref<Projectile> shackle = Launch(spawner, spawner.position());
    shackle->ownerEntity = ownerEntity;
    return shackle;
}

KOVA_TYPE(Shackles, Projectile) { KOVA_FIELDS(damageType); }

void Shackles::OnHitTarget(Entity& otherEntity) {
    // The pair's other shackle stops here, before the damage and before the base class's hit
    // handling.
    if (*ShacklesGadget::targetHit) return;

    // Staggering decides only ailments and damage. A target that does not stagger still uses up
    // the pair's catch and, if an enemy, is still disoriented.
    if (ShouldStagger(otherEntity)) {
        ApplyStatusAilmentsToTarget(otherEntity);
        otherEntity.Hurt(nullptr, position(), damageType);
    }
    *ShacklesGadget::targetHit = true;
    if (const auto enemy = Ref(otherEntity).As<GenericEnemy>()) Disorient(*enemy);
    Projectile::OnHitTarget(otherEntity);
}

}  // namespace kova
