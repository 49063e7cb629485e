#pragma once

#include "game/level/interaction/InteractableObject.h"

namespace kova {

class RigidBody;

/// Something a character can lift over its head and throw.
class GrabbableObject : public InteractableObject {
public:
    static void Describe(TypeBuilder<GrabbableObject>& type);

    Ref<RigidBody> attachedRigidbody;
    Vec3 grabPositionOffset;         ///< From the carrier's hold point.
    float collisionCheckOffset = 1;  ///< How much room its carrier must keep free ahead.
    bool canGrab = true;

    bool CanGrabAndPush() const override { return canGrab; }

    virtual void BeingCarried() {}
    virtual void BeingDropped() {}
    virtual void BeingThrown() {}
    virtual void ToggleKinematic(bool isKinematic);
    virtual void AddForce(Vec3 force);
    /// The path that a throw would take; empty when there is no preview.
    virtual std::vector<Vec3> SimulateAddForce(Vec3 /*initialPosition*/, Vec3 /*force*/) const { return {}; }
};

}  // namespace kova
