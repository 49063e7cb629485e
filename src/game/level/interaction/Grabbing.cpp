/*
 * Lets a character lift, carry and throw an object, and lets a squad mate be that object. A press
 * fixes the load to the hold point at once, while animation events later finish the pick-up, let
 * the load fly in mid-throw and close the interaction. Flags record the stage, but the load's
 * scene parent decides whether it is really in hand. The carrier is locked when an animation
 * begins and freed when the pick-up completes or the interaction ends.
 */
#include "game/level/interaction/Grabbing.h"

#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Physics.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/squad/PlayerCostumeController.h"
#include "game/entities/squad/PlayerModel.h"
#include "game/gadgets/gadgets/aiming/TrajectoryLine.h"
#include "game/level/movers/ObjectCarrier.h"

namespace kova {

KOVA_TYPE(GrabbableCharacter, GrabbableObject) {
    KOVA_FIELDS(playerCharacterController, playerActionController, playerAnimatorController, shadow,
                forceSimulationSteps, forceSimulationDeltaTime);
}

bool GrabbableCharacter::CanInteract(InteractableObjectHandler& candidate) {
    // Both sides must be idle, so a mate who is busy with an interaction can't be lifted.
    return !playerActionController->HasInteraction() && !candidate.isInteracting();
}

void GrabbableCharacter::BeingCarried() { playerAnimatorController->BeingCarried(); }
void GrabbableCharacter::BeingDropped() { playerAnimatorController->BeingDropped(); }
void GrabbableCharacter::BeingThrown() { playerAnimatorController->BeingThrown(); }

// Replaces the rigid body version, since a character is moved by its mover. Its interaction
// trigger and shadow go off along with its legs while it is carried.
void GrabbableCharacter::ToggleKinematic(bool isKinematic) {
    const bool isFree = !isKinematic;
    EntityCharacterController& legs = *playerCharacterController;
    legs.mover->SetEnabled(isFree);
    legs.updateMover = legs.canMove = legs.checkGrounded = isFree;
    playerActionController->ToggleInteractionTrigger(isFree);
    if (shadow) shadow->SetActive(isFree);
}

void GrabbableCharacter::AddForce(Vec3 force) {
    playerCharacterController->Stop();
    playerCharacterController->AddForce(force);
}

// Steps the flight forward without moving anybody. Vertical speed gathers gravity while horizontal
// speed fades with drag, so the two are kept apart. The defaults, 5 steps of 0.2, cover one second
// and give at most 6 points, the start included.
std::vector<Vec3> GrabbableCharacter::SimulateAddForce(Vec3 initialPosition, Vec3 force) const {
    const EntityCharacterController& legs = *playerCharacterController;
    const float step = forceSimulationDeltaTime;
    Vec3 drift = Flat(force) / legs.mass;
    Vec3 fall = kUp * force.y / legs.mass;

    std::vector<Vec3> points{initialPosition};
    for (int i = 0; i < forceSimulationSteps; ++i) {
        fall += legs.gravity() * step;
        const Vec3 next = points.back() + (fall + drift) * step;
        const auto hit = Physics::CastLine(points.back(), next, legs.platformLayers, Triggers::Ignore);
        points.push_back(hit ? hit->point : next);
        // The path ends on the surface it meets.
        if (hit) break;
        // The floor of 0 keeps strong drag from turning the flight round: drag 6 with a step of
        // 0.2 would give a factor of -0.2.
        drift *= std::max(0.f, 1 - legs.externalForceDrag * step);
    }
    return points;
}

KOVA_TYPE(GrabbableObjectHandler, InteractableObjectHandler) {
    KOVA_FIELDS(playerActionController, playerAnimatorController, playerCostumeController, playerObjectPlaceholder,
                trajectoryLine, normalThrowAngle, normalThrowForce, cancelThrowAngle, cancelThrowForce,
                throwPositionOffset, canDropOrThrow);
}

void GrabbableObjectHandler::OnFirstFrame() {
    using Self = GrabbableObjectHandler;
    playerAnimatorController->PickUpAnimationCompletedEvent.Subscribe(this, &Self::OnPickUpCompleted);
    playerAnimatorController->DropAnimationCompletedEvent.Subscribe(this, &Self::OnDropCompleted);
    playerAnimatorController->ThrowOutAnimationEvent.Subscribe(this, &Self::OnThrowOut);
    playerAnimatorController->ThrowAnimationCompletedEvent.Subscribe(this, &Self::OnThrowCompleted);

    if (!playerCostumeController) return;
    playerCostumeController->PlayerModelSetEvent.Subscribe(this, &Self::OnPlayerModelSet);
    // The model may have been set before this subscription, so the current one is applied by hand.
    if (const auto model = playerCostumeController->selectedPlayerModel()) OnPlayerModelSet(*model);
}

void GrabbableObjectHandler::OnPlayerModelSet(PlayerModel& model) {
    if (model.grabbableObjectPlaceholder) playerObjectPlaceholder = model.grabbableObjectPlaceholder;
}

bool GrabbableObjectHandler::CanInteract(InteractableObject& candidate) {
    return InteractableObjectHandler::CanInteract(candidate) && playerEntity->isGrounded();
}

bool GrabbableObjectHandler::isHolding() const {
    return load() && load()->object().parent() == playerObjectPlaceholder;
}

// Already true during the pick-up, and false as soon as a drop or throw begins, though the load is
// still attached then. EndInteraction and ForceEndInteraction both rely on this.
bool GrabbableObjectHandler::IsCarryingTarget() const {
    return isHolding() && load()->object().isActiveInScene() && isCarrying_ && !isDropping_ && !isThrowing_;
}

void GrabbableObjectHandler::Tick() {
    if (!isInteracting()) return;
    // An inactive load doesn't count as carried, so EndInteraction won't decline here.
    if (!load() || !load()->object().isActiveInScene()) return EndInteraction();
    if (!canDropOrThrow || !trajectoryLine) return;
    if (isPickingUp_ || !IsCarryingTarget()) return ShowPath({});

    const Vec3 start = position() + playerEntity->rotation() * throwPositionOffset;
    // Uses the same angle and force as OnThrowOut, so the preview matches the real throw.
    ShowPath(load()->SimulateAddForce(start, CalculateThrowForce(normalThrowAngle, normalThrowForce)));
}

void GrabbableObjectHandler::ShowPath(const std::vector<Vec3>& points) {
    if (!trajectoryLine) return;

    // A line needs two points; an empty path is the way to hide it.
    trajectoryLine->object().SetActive(points.size() >= 2);
    if (points.size() >= 2) trajectoryLine->SetPoints(points);
}

void GrabbableObjectHandler::OnInteractionButtonUp() {
    if (!load()) return EndInteraction();

    // The release that ends the pick-up press finds the flag false and only sets it. The next
    // release finds it true and throws.
    const bool isSecondTap = std::exchange(interactionButtonReleased_, true);
    if (isSecondTap && !isDropping_ && canDropOrThrow) BeginThrow();
}

void GrabbableObjectHandler::BeginPickUp() {
    // The press of the second tap also comes here and must not restart the pick-up.
    if (isCarrying_) return;

    isPickingUp_ = isCarrying_ = true;
    interactionButtonReleased_ = false;
    load()->BeingCarried();
    AttachTarget();
    playerAnimatorController->BeginPickUp();
    SetCarrierFree(false);
}

void GrabbableObjectHandler::OnPickUpCompleted() {
    isPickingUp_ = false;
    SetCarrierFree(true);
}

void GrabbableObjectHandler::BeginDrop() {
    if (isDropping_ || !playerEntity->isGrounded()) return;

    isDropping_ = true;
    load()->ToggleKinematic(false);
    load()->BeingDropped();
    playerAnimatorController->BeginDrop();
    SetCarrierFree(false);
}

void GrabbableObjectHandler::OnDropCompleted() {
    DetachTarget();
    EndInteraction();
}

void GrabbableObjectHandler::BeginThrow() {
    if (isThrowing_ || !playerEntity->isGrounded()) return;

    isThrowing_ = true;
    load()->BeingThrown();
    playerAnimatorController->BeginThrow();
    SetCarrierFree(false);
}

void GrabbableObjectHandler::OnThrowCompleted() {
    isThrowing_ = false;
    EndInteraction();
}

// Declines while the load is steadily in hand, so an ordinary end leaves it there and only a
// forced one takes it away.
void GrabbableObjectHandler::EndInteraction() {
    if (!IsCarryingTarget()) ForceEndInteraction();
}

// The flags are cleared only after IsCarryingTarget has been asked; cleared sooner, the load would
// be put down without the cancel throw. A load caught in mid-drop or mid-throw is simply detached.
// After a cancel throw the second DetachTarget finds nothing in hand and leaves the flight alone.
void GrabbableObjectHandler::ForceEndInteraction() {
    if (!isInteracting()) return;

    InteractableObjectHandler::ForceEndInteraction();
    if (IsCarryingTarget() && canDropOrThrow) ThrowTarget(cancelThrowAngle, cancelThrowForce);
    DetachTarget();
    isPickingUp_ = isCarrying_ = isDropping_ = isThrowing_ = interactionButtonReleased_ = false;
    SetCarrierFree(true);
    playerAnimatorController->CancelCarrying();
    ShowPath({});
}

void GrabbableObjectHandler::AttachTarget() {
    SceneObject& held = load()->object();
    held.SetParent(playerObjectPlaceholder);
    held.SetLocalPosition(load()->grabPositionOffset);
    held.SetLocalRotation(kIdentity);
    load()->ToggleKinematic(true);
    // The hold point moves the load from now on, so a carrier it was riding has to let go of it.
    for (const auto& ticket : held.GetAll<ObjectCarrierPassenger>()) ticket->RemoveFromCarrier();
    playerEntity->characterController->SetCarriedObject(load());
}

void GrabbableObjectHandler::DetachTarget() {
    // Also when the pool has taken the load out of the hands.
    playerEntity->characterController->SetCarriedObject(nullptr);
    if (!isHolding()) return;

    SceneObject& held = load()->object();
    held.SetParent(nullptr);
    held.SetForward(Flat(forward()));
    load()->ToggleKinematic(false);
}

void GrabbableObjectHandler::ThrowTarget(float angle, float force) {
    if (!isHolding()) return;

    // Detaching comes first because it ends the kinematic state, in which a rigid body ignores
    // forces.
    DetachTarget();
    load()->AddForce(CalculateThrowForce(angle, force));
}

Vec3 GrabbableObjectHandler::CalculateThrowForce(float angle, float force) const {
    // Tilts the carrier's forward direction upwards: 50 at 30 degrees becomes about 43 ahead and
    // 25 up.
    return AngleAxis(angle, -playerEntity->object().right()) * playerAnimatorController->forward() * force;
}

void GrabbableObjectHandler::SetCarrierFree(bool isFree) {
    EntityCharacterController& legs = *playerEntity->characterController;
    legs.canMove = legs.canRotate = legs.canJump = isFree;
    playerActionController->enableSecondaryAction = isFree;
}

}  // namespace kova
