/*
 * Keeps one target for two users: at each tick the detector's result is stored for the next attack
 * and also handed to the owner's lock-on controller. Both owner helpers cast `ownerEntity` at each
 * call, so an owner of another kind gives null. The lock-on is then skipped.
 */
#include "game/gadgets/weapons/ControllableEntityWeapon.h"

#include "game/entities/ControllableEntity.h"
#include "game/entities/Entity.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/combat/LockOnController.h"
#include "game/entities/combat/PlayerTargetDetector.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/control/EntityAnimatorController.h"

namespace kova {

KOVA_TYPE(ControllableEntityWeapon, Component) {
    KOVA_FIELDS(weaponId, targetDetector, ownerEntity, level, autoLockOn);
    KOVA_METHODS(OnActionButtonDown, OnActionButtonUp, Cancel, SetNearestTarget);
}

KOVA_PLAIN_TYPE(PlayerWeapon, ControllableEntityWeapon);

void ControllableEntityWeapon::Initialize(Ref<SceneObject> ownerEntityObject) {
    if (!ownerEntityObject) return;
    ownerEntity = ownerEntityObject->Get<Entity>();
    if (ownerEntity && targetDetector) targetDetector->ownerEntity = ownerEntity;
}

void ControllableEntityWeapon::Tick() {
    // With this off, a target given through `SetNearestTarget` stays; with it on, a detector
    // replaces that at the next tick.
    if (!autoLockOn) return;
    if (targetDetector) nearestTarget_ = targetDetector->FindNearestTarget();

    const Ref<EntityActionController> actions = ownerActions();
    if (!actions || !actions->lockOnController) return;
    // While input is off only the lock is dropped. `nearestTarget_` keeps its value, so an attack
    // made meanwhile can still aim.
    actions->lockOnController->SetTarget(actions->shouldProcessInput ? nearestTarget_ : nullptr);
}

void ControllableEntityWeapon::OnDeactivated() {
    const Ref<EntityActionController> actions = ownerActions();
    // Releases the lock but not `nearestTarget_`, which lasts until the next search or set.
    if (actions && actions->lockOnController) actions->lockOnController->SetTarget(nullptr);
}

Ref<EntityActionController> ControllableEntityWeapon::ownerActions() const {
    const auto owner = ownerEntity.As<ControllableEntity>();
    return owner ? owner->actionController : nullptr;
}

Ref<EntityAnimatorController> PlayerWeapon::ownerAnimator() const {
    const auto player = ownerEntity.As<PlayerEntity>();
    return player ? player->animatorController : nullptr;
}

}  // namespace kova
