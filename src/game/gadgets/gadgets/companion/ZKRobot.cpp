/*
 * Drives the robot's attack run and keeps enemies fixed on it while it plays the decoy. The
 * companion behaviour sets the mode flags, and the tick obeys them: a decoy is watched for the
 * loss of its target, a run is steered, and otherwise the tick does nothing. A leg of the run ends
 * on a hit, on arrival or when the robot gets stuck. `Kill` closes the run and hands the robot
 * back to the behaviour. The companion's death uses the same `Kill`, but makes the robot
 * destroyable first.
 */
#include "game/gadgets/gadgets/companion/ZKRobot.h"

#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Collider.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/enemies/npc/NPCCompanionBehaviour.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/framework/time/GameTime.h"
#include "game/gadgets/WeaponEffects.h"
#include "game/gadgets/gadgets/companion/ZKCompanionBehaviour.h"
#include "game/gadgets/gadgets/companion/ZKWeapon.h"
#include "game/gadgets/projectiles/Projectile.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"

namespace kova {

namespace {
constexpr float kReturnDistance = 3;  ///< A run ends this far in front of the weapon.
constexpr float kLuredTurnDelay = 2;
constexpr float kLuredDetectionInterval = 10;
constexpr float kReleasedDetectionInterval = 0.1f;

// A lured enemy looks for targets every 10 seconds instead of every 0.1, and its range trigger is
// off, so it hardly notices anyone else. Release sets fixed values and does not bring back what
// the enemy had before.
void SetLured(GenericEnemy& enemy, bool isLured) {
    enemy.ignorePotentialTargetIfCurrentTargetExisted = isLured;
    enemy.targetDetectionInterval = isLured ? kLuredDetectionInterval : kReleasedDetectionInterval;
    SetShown(enemy.targetDetectionRangeTrigger, !isLured);
}
}  // namespace

KOVA_TYPE(ZKRobot, ReturningProjectile) { KOVA_FIELDS(decoyBarrier, damageType, stuckRange, attackMode, decoyMode); }

void ZKRobot::OnCreate() {
    ReturningProjectile::OnCreate();
    authoredDestroyable_ = destroyable;
}

void ZKRobot::OnActivated() {
    // Undoes the change that `OnCompanionDeath` made, in case the object is used again.
    destroyable = authoredDestroyable_;
    ZKCompanion_ = NPCCompanionBehaviour::instance().As<ZKCompanionBehaviour>();
    if (!ZKCompanion_) return;

    ZKCompanion_->CompanionDeathEvent.Unsubscribe(this, &ZKRobot::OnCompanionDeath);
    ZKCompanion_->CompanionDeathEvent.Subscribe(this, &ZKRobot::OnCompanionDeath);
    ownerEntity = ZKCompanion_->ownerEntity;

    playerCharacterController_ = Get<PlayerCharacterController>();
    // Must be read before a run, which overwrites the speed as it steers.
    originalFaceRotationSpeed_ = playerCharacterController_->faceRotationSpeed;
    playerCharacterController_->mover->SetDetectsCollisions(false);
}

void ZKRobot::Initialize(Ref<Entity> owner, Ref<ZKWeapon> ownerWeapon, Vec3 throwTargetPosition) {
    // The goal takes the robot's own height: a target at height 4 is approached at height 1 if the
    // robot stands at 1.
    ReturningProjectile::Initialize(owner, ownerWeapon, WithY(throwTargetPosition, position().y));
    hittedEnemy_ = false;
}

void ZKRobot::Tick() {
    if (!ZKCompanion_) return;
    // Returning matters, because ending the decoy sets `attackMode` on its way and the tick would
    // go on into a run.
    if (decoyMode && !(ZKCompanion_->target && ZKCompanion_->target->isActive()))
        return ZKCompanion_->DeactivateDecoyMode();
    if (!attackMode) return;

    Projectile::Tick();
    // The flag is tested again because the base tick may have ended the run.
    if (attackMode && ownerWeapon_) Run();
}

void ZKRobot::Run() {
    // The way back is worked out anew on each call, so it follows a weapon that moves.
    const Vec3 goal =
        isReturning() ? OffsetFrom(ownerWeapon_->object(), kForward * kReturnDistance) : throwTargetPosition_;
    const Vec3 direction = Flat(goal - position());
    const float distance = Length(direction);
    if (distance > 0) {
        playerCharacterController_->LookAtDirection(direction);
        playerCharacterController_->faceRotationSpeed = TurnRateAt(distance);
    }
    playerCharacterController_->MoveTo(position() + Normalized(direction) * flightSpeed() * GameTime::deltaTime());

    // The hit flag is read first and cleared in any case, so one hit does not end the next leg
    // too.
    if (std::exchange(hittedEnemy_, false) || distance < reachTargetDistance) {
        playerCharacterController_->faceRotationSpeed = originalFaceRotationSpeed_;
        FinishLeg();
    }

    const float magnitude = LengthSquared(direction);
    // From 5 away, a step of 0.1 changes the squared distance from 25 to 24.01, far more than
    // 0.05. A blocked robot changes it by about 0.
    const bool isStuck = std::abs(magnitude - std::exchange(previousMagnitude_, magnitude)) < stuckRange;
    // `attackMode` is checked because the `FinishLeg` above may already have closed the run.
    if (isStuck && attackMode) FinishLeg();
}

void ZKRobot::Kill(Ref<Entity> attacker, bool showDestructionEffect) {
    if (!object().isActiveInScene()) return;
    ReturningProjectile::Kill(attacker, showDestructionEffect);
    if (!ownerWeapon_) return;

    // This call sets `decoyMode` as a side effect, and the next one clears it again. In reverse
    // order the robot would be left as a decoy.
    ZKCompanion_->SetIsAttacking(false);
    ZKCompanion_->SwitchCompanionMode(true);
    // Comes after the mode switch, which restores the reach distance that `Initialize` then
    // records as the original. Otherwise the decoy's 0.1 could be kept.
    if (ownerEntity != originalOwnerEntity) ZKCompanion_->Initialize(originalOwnerEntity);
}

void ZKRobot::TriggerEnter(Collider& otherCollider, bool ignoreTriggerCollider) {
    if (attackMode) ReturningProjectile::TriggerEnter(otherCollider, ignoreTriggerCollider);
}

void ZKRobot::OnHitTarget(Entity& otherEntity) {
    if (ShouldStagger(otherEntity)) {
        otherEntity.Hurt(ownerEntity, position(), damageType);
        ApplyStatusAilmentsToTarget(otherEntity);
        // Read by the next `Run`, which then ends the leg.
        hittedEnemy_ = true;
    }
    ReturningProjectile::OnHitTarget(otherEntity);
}

void ZKRobot::OnCompanionDeath() {
    ZKCompanion_->CompanionDeathEvent.Unsubscribe(this, &ZKRobot::OnCompanionDeath);
    if (ZKCompanion_->isDecoyActive()) ZKCompanion_->DropDecoy();
    // Set before `Kill`, which the robot would otherwise survive.
    destroyable = true;
    Kill(this, true);
}

KOVA_TYPE(ZKCollisionDetection, Component) { KOVA_FIELDS(robot); }

void ZKCollisionDetection::OnZoneEnter(Collider& other) {
    // What enters is an enemy's sensor, which hangs under the enemy itself.
    const Ref<SceneObject> parent = other.object().parent();
    const Ref<GenericEnemy> enemy = parent ? parent->Get<GenericEnemy>() : other.Get<GenericEnemy>();
    if (!enemy || enemy->entityTag != EntityTag::Enemy) return;

    enemiesDetected_.push_back(enemy);
    Start(TurnToRobot(enemy));
    enemy->LostCurrentTarget();
    enemy->SetCurrentTarget(robot);
    SetLured(*enemy, true);
}

Routine ZKCollisionDetection::TurnToRobot(Ref<GenericEnemy> enemy) {
    co_await Seconds(kLuredTurnDelay);
    // The enemy may be gone after the wait of 2 seconds.
    if (enemy) enemy->SetLookRotation(robot->position(), enemy->object(), true);
}

void ZKCollisionDetection::ReleaseEnemies() {
    // The list is emptied as it is taken, so a second call releases nobody.
    for (const Ref<GenericEnemy>& enemy : std::exchange(enemiesDetected_, {})) {
        if (enemy) SetLured(*enemy, false);
    }
}

}  // namespace kova
