/*
 * Ties characters to the objects they can work. A trigger volume reports its object to the
 * EntityActionController that enters, and handler and object must both agree in CanInteract.
 * StartInteraction then makes them point at each other, and Release clears only the object's side.
 */
#include "game/level/interaction/InteractableObject.h"

#include "engine/physics/Collider.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityActionController.h"

namespace kova {

KOVA_TYPE(InteractableObject, Component) { KOVA_FIELDS(usableAsWeapon); }

KOVA_TYPE(InteractableObjectHandler, Component) { KOVA_FIELDS(playerEntity, targetType, canPushAndGrab); }

void InteractableObjectHandler::OnCreate() {
    // A player set in content takes precedence over the one found among the parents.
    if (!playerEntity) playerEntity = GetInParents<PlayerEntity>();
}

bool InteractableObjectHandler::CanInteract(InteractableObject& candidate) {
    // The object is asked first, so its override runs, with any state it records, even if the grab
    // rule then refuses.
    return candidate.CanInteract(*this) && (canPushAndGrab || !candidate.CanGrabAndPush());
}

void InteractableObjectHandler::StartInteraction(InteractableObject& target) {
    isInteracting_ = true;
    target_ = target;
    target.handler = this;
}

void InteractableObjectHandler::Release() {
    isInteracting_ = false;
    if (target_) target_->handler = nullptr;
}

KOVA_TYPE(InteractableObjectTrigger, Component) { KOVA_FIELDS(interactableObject, interactableObjectCollider); }

void InteractableObjectTrigger::OnZoneEnter(Collider& other) {
    if (const auto actions = other.Get<EntityActionController>()) {
        actions->OnInteractionTriggerEnter(interactableObject, interactableObjectCollider);
    }
}

void InteractableObjectTrigger::OnZoneExit(Collider& other) {
    if (const auto actions = other.Get<EntityActionController>()) actions->OnInteractionTriggerExit(interactableObject);
}

}  // namespace kova
