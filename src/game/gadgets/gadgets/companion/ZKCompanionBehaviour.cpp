/*
 * Switches the robot's mode flags, collider and lure zone together for the weapon and the decoy
 * gadget. `SpawnCompanion` finds those parts, and the other methods use them unchecked, so a robot
 * must be spawned first. For an attack run this behaviour switches itself off and the robot moves
 * on its own. For a decoy it stays on and seeks a substitute target instead of its usual one.
 */
#include "game/gadgets/gadgets/companion/ZKCompanionBehaviour.h"

#include "engine/physics/Collider.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"
#include "game/gadgets/gadgets/companion/ZKRobot.h"
#include "game/gadgets/gadgets/companion/ZKWeapon.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"

namespace kova {

namespace {
constexpr float kDecoyReachDistance = 0.1f;
}

KOVA_TYPE(ZKCompanionBehaviour, NPCCompanionBehaviour_Seek) {
    KOVA_FIELDS(ownerEntity, explosionTemplate);
    KOVA_METHODS(SwitchCompanionMode, SwitchRobotDecoyMode, SwitchRobotAttackMode, DeactivateDecoyMode);
}

void ZKCompanionBehaviour::Initialize(Ref<Entity> owner) {
    NPCCompanionBehaviour_Seek::Initialize(owner);
    if (!owner) return;

    robot_->ownerEntity = owner;
    // The first owner is remembered on the robot, so a later call with another owner replaces
    // `ownerEntity` alone. Unsubscribing first keeps the death handler from being registered
    // twice.
    if (!robot_->originalOwnerEntity) {
        robot_->originalOwnerEntity = owner;
        owner->OnEntityDeath.Unsubscribe(this, &ZKCompanionBehaviour::OnCompanionDeathEvent);
        owner->OnEntityDeath.Subscribe(this, &ZKCompanionBehaviour::OnCompanionDeathEvent);
    }
    originalReachTargetDistance_ = reachTargetDistance;
}

void ZKCompanionBehaviour::SpawnCompanion() {
    NPCCompanionBehaviour_Seek::SpawnCompanion();
    robot_ = companion->Get<ZKRobot>();
    attackCollider_ = companion->Get<CapsuleCollider>();
    // Inactive objects are included because the lure zone stays switched off outside a decoy.
    collisionDetector_ = companion->GetInChildren<ZKCollisionDetection>(Inactive::Include);
    collisionDetector_->object().SetActive(false);
}

void ZKCompanionBehaviour::SetIsAttacking(bool isAttacking) {
    isAttacking_ = isAttacking;
    SetRobotAttackMode(isAttacking);
}

void ZKCompanionBehaviour::SetIsDecoyActive(bool isActive) {
    isDecoyActive_ = isActive;
    SetRobotAttackMode(!isActive);
    robot_->autoDestroy = !isActive;
    robot_->decoyBarrier->SetActive(isActive);
    collisionDetector_->object().SetActive(isActive);
}

void ZKCompanionBehaviour::SetRobotAttackMode(bool attacks) {
    robot_->attackMode = attacks;
    robot_->decoyMode = !attacks;
    // As a trigger the robot overlaps what it hits; as a decoy it is solid.
    attackCollider_->SetIsTrigger(attacks);
}

void ZKCompanionBehaviour::SwitchCompanionMode(bool isActive) {
    Activate();
    // Reads `decoyMode` before the lines below overwrite it. Passing true then clears both mode
    // flags, which leaves the robot's own tick idle.
    if (!robot_->decoyMode) collisionDetector_->object().SetActive(!isActive);
    robot_->autoDestroy = isActive;
    robot_->attackMode = !isActive;
    robot_->decoyMode = !isActive;
    attackCollider_->SetIsTrigger(isActive);
    reachTargetDistance = originalReachTargetDistance_;
}

void ZKCompanionBehaviour::SwitchRobotDecoyMode() {
    SetIsDecoyActive(true);
    shouldSeek = false;
    reachTargetDistance = kDecoyReachDistance;
}

void ZKCompanionBehaviour::SwitchRobotAttackMode() {
    SetIsAttacking(true);
    Deactivate();
}

void ZKCompanionBehaviour::ActivatingDecoyMode(Ref<ZKWeapon> ownerWeapon, Ref<SceneObject> decoyTarget) {
    (*ZKDecoyStarted)();
    // The robot becomes its own owner here. Its `Kill` compares the owner with the original one to
    // decide whether to restore him.
    robot_->Initialize(robot_, ownerWeapon, decoyTarget->position());
    ChangeTarget(decoyTarget);
    SwitchRobotDecoyMode();
}

void ZKCompanionBehaviour::DeactivateDecoyMode() {
    ChangeTarget(originalTarget);

    const SceneObject& barrier = *robot_->decoyBarrier;
    // The barrier still stands at this point and lends the explosion its place, rotation and size.
    if (const auto explosion = SpawnEffect(explosionTemplate, barrier.position(), barrier.rotation())) {
        explosion->SetLocalScale(barrier.localScale());
    }
    shouldSeek = true;
    // Clears the decoy flag before the death is announced, so the robot's death handler finds no
    // decoy left to drop.
    DropDecoy();
    OnCompanionDeathEvent();
}

void ZKCompanionBehaviour::DropDecoy() {
    SetIsDecoyActive(false);
    collisionDetector_->ReleaseEnemies();
}

}  // namespace kova
