#pragma once

#include "game/level/interaction/GrabbableObject.h"

namespace kova {

class EntityActionController;
class EntityAnimatorController;
class EntityCharacterController;
class PlayerCostumeController;
class PlayerModel;
class TrajectoryLine;

/// A squad mate who can be carried and thrown.
class GrabbableCharacter : public GrabbableObject {
public:
    static void Describe(TypeBuilder<GrabbableCharacter>& type);

    Ref<EntityCharacterController> playerCharacterController;
    Ref<EntityActionController> playerActionController;
    Ref<EntityAnimatorController> playerAnimatorController;
    Ref<SceneObject> shadow;
    int forceSimulationSteps = 5;
    float forceSimulationDeltaTime = 0.2f;

    bool CanInteract(InteractableObjectHandler& candidate) override;
    void BeingCarried() override;
    void BeingDropped() override;
    void BeingThrown() override;
    void ToggleKinematic(bool isKinematic) override;
    void AddForce(Vec3 force) override;
    std::vector<Vec3> SimulateAddForce(Vec3 initialPosition, Vec3 force) const override;
};

/// The carrier's half: one tap picks up, the next throws. A pause or a cutscene leaves the load in hand.
class GrabbableObjectHandler : public InteractableObjectHandler {
public:
    static void Describe(TypeBuilder<GrabbableObjectHandler>& type);

    Ref<EntityActionController> playerActionController;
    Ref<EntityAnimatorController> playerAnimatorController;
    Ref<PlayerCostumeController> playerCostumeController;
    Ref<SceneObject> playerObjectPlaceholder;  ///< The hold point, until a model brings its own.
    Ref<TrajectoryLine> trajectoryLine;
    float normalThrowAngle = 30;
    float normalThrowForce = 50;
    float cancelThrowAngle = 10;  ///< For a load that is let go by force.
    float cancelThrowForce = 30;
    Vec3 throwPositionOffset{0, 1, 0};  ///< Where the preview of the flight starts.
    bool canDropOrThrow = true;

    bool IsCarryingTarget() const;

    bool CanInteract(InteractableObject& candidate) override;
    void EndInteraction() override;
    void ForceEndInteraction() override;
    void OnInteractionButtonDown() override { BeginPickUp(); }
    void OnInteractionButtonPressed() override {}
    void OnInteractionButtonUp() override;

    void BeginPickUp();
    void BeginDrop();
    void BeginThrow();

protected:
    void OnFirstFrame() override;
    void Tick() override;

private:
    Ref<GrabbableObject> load() const { return target().As<GrabbableObject>(); }
    bool isHolding() const;

    void AttachTarget();
    void DetachTarget();
    void ThrowTarget(float angle, float force);
    Vec3 CalculateThrowForce(float angle, float force) const;
    void SetCarrierFree(bool isFree);
    void ShowPath(const std::vector<Vec3>& points);

    void OnPlayerModelSet(PlayerModel& model);
    void OnPickUpCompleted();
    void OnDropCompleted();
    void OnThrowOut() { ThrowTarget(normalThrowAngle, normalThrowForce); }
    void OnThrowCompleted();

    bool isPickingUp_ = false;
    bool isCarrying_ = false;
    bool isDropping_ = false;
    bool isThrowing_ = false;
    bool interactionButtonReleased_ = false;
};

}  // namespace kova
