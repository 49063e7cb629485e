#pragma once

#include "game/level/interaction/InteractableObject.h"
#include "game/level/switching/Switch.h"

namespace kova {

class RigidBody;

/// A box to push and pull by its handles. It is kinematic while nobody does, unless it can fall.
class PushableObject : public InteractableObject {
public:
    static void Describe(TypeBuilder<PushableObject>& type);

    Ref<RigidBody> attachedRigidbody;
    std::vector<Ref<SceneObject>> handles;  ///< Each faces out of the box, to where the player stands.
    float fallSpeedToEndInteraction = -0.1f;
    float weight = 1;
    bool canPush = true;
    bool respawnAtOriginalPosition = false;  ///< When the player who began the level dies.
    bool canFall = false;

    bool CanInteract(InteractableObjectHandler& /*candidate*/) override { return canPush; }
    bool CanGrabAndPush() const override { return canPush; }
    bool isTakenHoldOfInPassing() const override { return canPush; }

    virtual void MoveTo(Vec3 position) { object().SetPosition(position); }
    virtual bool IsFalling() const;
    void ResetToOriginalPosition() { object().SetPosition(originalPosition_); }

protected:
    void OnFirstFrame() override;

private:
    Vec3 originalPosition_;
};

/// While the button is held, draws the character to a box's nearest handle and then moves the box along its axis.
class PushableObjectHandler : public InteractableObjectHandler {
public:
    static void Describe(TypeBuilder<PushableObjectHandler>& type);

    Ref<SceneObject> entitySubstituteWhilePushing;  ///< Takes the hits while the character's own mover stands idle.
    float distanceApartToEndInteraction = 0.2f;
    float fallSpeedToEndInteraction = -0.1f;  ///< The box's own decides.
    float snapPositionOffset = 0.1f;
    float snapSpeed = 20;
    float snapApproximateDistance = 0.1f;
    float snapApproximateDot = 0.98f;
    LayerMask obstacleLayers = LayerMask::All();
    float maxPushableWeight = 1;

    bool CanInteract(InteractableObject& candidate) override;
    void StartInteraction(InteractableObject& target) override;
    void EndInteraction() override { ForceEndInteraction(); }
    void ForceEndInteraction() override;
    void OnInteractionButtonDown() override {}
    void OnInteractionButtonPressed() override;
    void OnInteractionButtonUp() override { EndInteraction(); }

protected:
    void Tick() override;

private:
    Ref<PushableObject> box() const { return target().As<PushableObject>(); }
    bool isBoxGone() const { return !box() || !box()->object().isActiveInScene(); }

    Ref<SceneObject> FindNearestHandle(const PushableObject& candidate) const;
    Vec3 GetHandleSnapPosition(const SceneObject& handle) const;
    /// One step towards the handle; true once the character stands and faces there.
    bool SnapPlayerToHandle(const SceneObject& handle, bool snap);
    void Push(Vec3 movement);
    void Pull();
    void ToggleSubstitute(bool active);

    Ref<SceneObject> nearestHandle_;
    bool playerReachedHandle_ = false;
};

/// On while a pushable box stands wholly inside its area.
class PushBoxLandingPad : public LitSwitch {
public:
    static void Describe(TypeBuilder<PushBoxLandingPad>& type);

    Ref<Collider> padAreaCollider;

protected:
    void OnZoneEnter(Collider& other) override;
    void OnZoneStay(Collider& other) override;
    void OnZoneExit(Collider& other) override;

private:
    void CheckBoxes();

    std::vector<Ref<Collider>> triggerColliders_;
};

/// Opens the door on its object once every pad is on. Wire `CheckAllPads` to the pads.
class PushBoxLandingPadAllCheck : public Component {
public:
    static void Describe(TypeBuilder<PushBoxLandingPadAllCheck>& type);

    std::vector<Ref<PushBoxLandingPad>> pushBoxLandingPads;

    void CheckAllPads();
};

}  // namespace kova
