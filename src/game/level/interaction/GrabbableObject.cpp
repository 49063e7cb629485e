/*
 * Takes an object's rigid body out of the simulation while it is carried and pushes it when it is
 * thrown.
 */
#include "game/level/interaction/GrabbableObject.h"

#include "engine/physics/RigidBody.h"

namespace kova {

KOVA_TYPE(GrabbableObject, InteractableObject) {
    KOVA_FIELDS(attachedRigidbody, grabPositionOffset, collisionCheckOffset, canGrab);
}

void GrabbableObject::ToggleKinematic(bool isKinematic) {
    if (!attachedRigidbody) return;

    attachedRigidbody->SetDetectsCollisions(!isKinematic);
    attachedRigidbody->SetIsKinematic(isKinematic);
}

void GrabbableObject::AddForce(Vec3 force) {
    // An impulse acts at once: 50 on a mass of 10 adds a speed of 5.
    if (attachedRigidbody) attachedRigidbody->AddForce(force, ForceMode::Impulse);
}

}  // namespace kova
